#pragma once

#include "platform/widgets/Image.h"

namespace sorrelwick {

/// An image that is drawn with the sprite effect, which is grey, whatever its material says.
class MaterialImage final : public Image {
public:
    std::string_view RenderingShader() const override { return Material::GreyShader; }
};

} // namespace sorrelwick
