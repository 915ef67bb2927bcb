#pragma once

#include "platform/math/Rect.h"

#include <memory>
#include <string>

namespace sorrelwick {

class Texture;

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr Vector2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Insets&) const = default;
};

/// A part of a texture, one texel to the canvas unit. Shared by `std::shared_ptr`, and not changed once
/// shown.
class Sprite {
public:
    std::shared_ptr<Texture> texture;
    /// In texels from the bottom left.
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    /// The margins that keep their size when the sprite is drawn as nine slices.
    Insets border;
    std::string name;

    /// The whole of a texture; null for a null texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Insets border = {},
                                                std::string name = {});
};

} // namespace sorrelwick
