#pragma once

#include "platform/render/Texture.h"

namespace sorrelwick {

/// A texture for a camera to draw into. Its settings are hints for a graphics card; drawing here needs none.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits) : Texture(width, height), depth(depthBits) {}

    int depth;
    bool autoGenerateMips = true;
    int anisoLevel = 1;
};

} // namespace sorrelwick
