#pragma once

#include "SourceFile.h"

#include <array>
#include <optional>

namespace sorrelwick::pack {

/// The PNG of an SVG, at one pixel to the unit. The drawing must stand alone: it cannot refer to other files.
std::string Rasterise(const SourceFile& svg);
std::string RasteriseAtHalfSize(const SourceFile& svg);

/// Whether a picture is large enough to be slow to decode, and has a size that halves exactly.
bool IsWorthHalving(std::string_view png);

/// A picture without an alpha channel, most often a background, as a JPEG file: that decodes four times as
/// fast and takes a third of the room. Any other comes back as it is. The game tells the two formats apart by
/// their bytes, so the file keeps its name.
std::string CompressOpaque(std::string png);

/// The nine-slice border (left, bottom, right, top) that `svg` declares, checked against the size of its
/// `png`.
std::optional<std::array<int, 4>> ReadBorder(const SourceFile& svg, std::string_view png);

} // namespace sorrelwick::pack
