#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace sorrelwick {

class Painter;
class Sprite;

/// A graphic's hold on the copy of a texture that matches its size on the display.
class FittedTexture {
public:
    /// `size` is in the painter's pixels and `cornerRadius` in the graphic's units. Until the graphic comes
    /// to rest, the copy at hand serves as long as it is nearly large enough.
    const Texture& Get(const Painter& painter, const Sprite& sprite, Vector2 size, float cornerRadius = 0);
    const Texture& Get(const Painter& painter, const std::shared_ptr<Texture>& texture,
                       const PixelRect& source, Vector2 size, float cornerRadius);

private:
    std::weak_ptr<const Texture> m_original;
    unsigned m_revision = 0;
    Texture::Fitting m_fitting;
    std::shared_ptr<const Texture> m_copy;
};

} // namespace sorrelwick
