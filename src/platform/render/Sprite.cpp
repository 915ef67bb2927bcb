/*
 * Wraps a whole texture in a shared sprite, one texel to the unit, with the pivot left at its
 * default.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace sorrelwick {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Insets border,
                                             std::string name) {
    if (!texture)
        return nullptr;
    // Measured first, because the texture is moved away below.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(
        Sprite{.texture = std::move(texture), .rect = whole, .border = border, .name = std::move(name)});
}

} // namespace sorrelwick
