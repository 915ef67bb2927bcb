#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/FittedTexture.h"

namespace sorrelwick {

/// Shows a sprite on a canvas at its own size, with its pivot on the object's position. It takes no presses.
///
/// Template keys: those of `Graphic`, `sprite`.
class SpriteRenderer final : public Graphic {
public:
    SpriteRenderer() { SetRaycastTarget(false); }

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(const std::shared_ptr<const Sprite>& sprite) { Change(m_sprite, sprite); }

    void Configure(const Properties& properties) override;

private:
    void Paint(Painter& painter) override;

    std::shared_ptr<const Sprite> m_sprite;
    FittedTexture m_fitted;
};

} // namespace sorrelwick
