#pragma once

#include "SourceFile.h"

namespace sorrelwick::pack {

/// The text of `svg` with the colour glyph itself in place of every address "emoji:<character>". Set as text,
/// an emoji would come out of rsvg-convert in one colour.
std::string InlineEmoji(const SourceFile& svg);

} // namespace sorrelwick::pack
