#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/widgets/FittedTexture.h"

namespace sorrelwick {

/// Stretches a whole texture over its rectangle, or without one fills it with its colour.
///
/// Template keys: those of `Graphic`, `sprite` (whose texture is shown), `cornerRadius`.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(const std::shared_ptr<Texture>& texture) { Change(m_texture, texture); }
    void SetCornerRadius(float radius) { Change(m_cornerRadius, radius); }

    Vector2 PreferredSize() const override;
    void Configure(const Properties& properties) override;

private:
    void Paint(Painter& painter) override;

    std::shared_ptr<Texture> m_texture;
    FittedTexture m_fitted;
    float m_cornerRadius = 0;
};

} // namespace sorrelwick
