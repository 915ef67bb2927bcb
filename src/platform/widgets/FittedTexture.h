#pragma once

#include "platform/render/Texture.h"

namespace sorrelwick {

/// A graphic's hold on the copy of a texture that matches its size on the display.
class FittedTexture {
public:
    /// While the graphic is not at rest, the copy at hand serves at any size.
    const Texture& Get(const std::shared_ptr<Texture>& original, Texture::Fitting fitting, bool isAtRest);

private:
    std::shared_ptr<const Texture> m_original;
    unsigned m_revision = 0;
    Texture::Fitting m_fitting;
    std::shared_ptr<const Texture> m_copy;
};

} // namespace sorrelwick
