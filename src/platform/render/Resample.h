#pragma once

#include "platform/render/Texture.h"

namespace sorrelwick {

/// A part of a picture at another size. Each new pixel is the average of the area that it covers.
std::vector<Pixel> Resample(const Pixel* pixels, int stride, const PixelRect& source, int width, int height);

/// Fades the pixels that lie outside a rounded rectangle as large as the picture.
void RoundCorners(std::span<Pixel> pixels, int width, float radius);

} // namespace sorrelwick
