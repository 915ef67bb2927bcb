#pragma once

#include "platform/render/DrawList.h"

namespace sorrelwick {

/// Memory to draw into, at least as large as the draw list's bounds.
struct PixelBuffer {
    Pixel* pixels;
    /// In pixels, from one row to the next.
    int stride;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

/// Draws one area of a draw list on the CPU, background included, with bilinear filtering.
///
/// SDL's own software renderer is not used because it samples triangles without filtering, which spoils
/// whatever turns or changes size.
void Rasterize(const DrawList& list, const PixelRect& area, PixelBuffer target);

} // namespace sorrelwick
