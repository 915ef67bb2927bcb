#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/FittedTexture.h"

namespace sorrelwick {

/// The way in which an image grows with its fill amount.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite, as nine slices if it has a border, or without one a plain rectangle of its colour.
///
/// Template keys: those of `Graphic`, `sprite`, `fill`, `fillDirection` ("right", "left", "up", "down",
/// "clockwise", "anticlockwise"), `preserveAspect`, `borderScale`, `cornerRadius`.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const std::shared_ptr<const Sprite>& sprite) { Change(m_sprite, sprite); }

    /// What is shown: the override while there is one, else the sprite.
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return m_override ? m_override : m_sprite; }
    void SetOverrideSprite(const std::shared_ptr<const Sprite>& sprite) { Change(m_override, sprite); }

    /// How much of the image is shown, from 0 to 1. A round fill starts at the top, and is not sliced.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }
    void SetFillDirection(FillDirection direction) { Change(m_fillDirection, direction); }

    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetPreserveAspect(bool preserves) { Change(m_preservesAspect, preserves); }
    /// Draws the border of a nine-slice sprite larger or smaller; 0 stretches the sprite as a whole.
    void SetBorderScale(float scale) { Change(m_borderScale, scale); }
    /// Rounds the corners of a plain or unsliced picture, such as a downloaded portrait.
    void SetCornerRadius(float radius) { Change(m_cornerRadius, radius); }

    /// Gives the object the size of the sprite, if there is one.
    void SetNativeSize();
    Vector2 PreferredSize() const override;

    void Configure(const Properties& properties) override;

private:
    void Paint(Painter& painter) override;
    void PaintHole(Painter& painter, bool isRound) const;
    void PaintWhole(Painter& painter, const Sprite* sprite);
    void PaintSliced(Painter& painter, const Sprite& sprite, float borderScale);
    void ApplyStraightFill(Painter& painter) const;

    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<const Sprite> m_override;
    FittedTexture m_fitted;
    float m_fillAmount = 1;
    FillDirection m_fillDirection = FillDirection::Right;
    float m_borderScale = 1;
    float m_cornerRadius = 0;
    bool m_preservesAspect = false;
};

} // namespace sorrelwick
