/*
 * Keeps one resized copy of a piece of a texture, and makes a new one when the picture or the
 * wanted size changes. The sprite overload turns the sprite's rectangle into texture pixels and
 * passes it to the other, which works out the fitting, compares it with the stored one and
 * replaces the copy if needed.
 */
#include "platform/widgets/FittedTexture.h"

#include "platform/canvas/Painter.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

const Texture& FittedTexture::Get(const Painter& painter, const Sprite& sprite, Vector2 size,
                                  float cornerRadius) {
    const int left = static_cast<int>(sprite.rect.x);
    // Sprite rectangles count y upwards and pixel rectangles downwards: in a texture 100 high, y
    // 10 and height 30 become rows 60 to 90.
    const int bottom = sprite.texture->Height() - static_cast<int>(sprite.rect.y);
    const PixelRect source{left, bottom - static_cast<int>(sprite.rect.height),
                           left + static_cast<int>(sprite.rect.width), bottom};
    return Get(painter, sprite.texture, source, size, cornerRadius);
}

const Texture& FittedTexture::Get(const Painter& painter, const std::shared_ptr<Texture>& texture,
                                  const PixelRect& source, Vector2 size, float cornerRadius) {
    // Enlarging is left to the renderer, unless the copy has corners of its own to keep sharp. Even then,
    // a graphic that reaches far beyond the display gets a copy no larger than the display, in its own shape.
    float shrink = 1;
    if (cornerRadius > 0) {
        const PixelRect& display = painter.DisplayBounds();
        const int most = std::min(Texture::LargestSide, std::max({1, display.Width(), display.Height()}));
        // With `most` at 1000, a size of 2000 by 500 gives 0.5, and so a copy of 1000 by 250.
        shrink = std::min(1.f, static_cast<float>(most) / std::max(size.x, size.y));
    }
    const auto side = [&](float wanted, int own) {
        const int most = cornerRadius > 0 ? Texture::LargestSide : own;
        return static_cast<int>(std::max(1.f, std::min<float>(std::round(wanted * shrink), most)));
    };
    const Texture::Fitting fitting{source, side(size.x, source.Width()), side(size.y, source.Height()),
                                   painter.IsGrey(), cornerRadius * painter.Density() * shrink};

    // Before the first copy the weak pointer locks to null, which matches no texture.
    const bool isSamePicture = m_original.lock() == texture && m_revision == texture->Revision() &&
                               m_fitting.source == source && m_fitting.isGrey == fitting.isGrey;
    // In motion, 75 pixels serve where 100 are wanted but 74 do not; a copy that is too large
    // serves too.
    const bool isLargeEnough =
        m_fitting.width * 4 >= fitting.width * 3 && m_fitting.height * 4 >= fitting.height * 3;
    if (!isSamePicture || (painter.IsAtRest() ? m_fitting != fitting : !isLargeEnough)) {
        m_copy = texture->Fitted(fitting);
        m_original = texture;
        m_revision = texture->Revision();
        m_fitting = fitting;
    }
    return *m_copy;
}

} // namespace sorrelwick
