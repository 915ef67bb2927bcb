#pragma once

#include "platform/math/Color.h"
#include "platform/text/TextStyle.h"

#include <vector>

namespace sorrelwick {

struct StyledCharacter {
    char32_t code = 0;
    /// None for the text's own colour.
    std::optional<Color32> color;
    /// A factor on the font size.
    float scale = 1;
    bool isBold = false;
    bool isItalic = false;
};

/// The characters of a text, with its tags obeyed if the style says so. Anything that is not a well-formed
/// tag, or that closes a tag which is not open, stays in the text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

} // namespace sorrelwick
