#pragma once

#include "platform/render/Texture.h"
#include "platform/text/TextLayout.h"

namespace sorrelwick {

/// How the lines of a text are inked.
struct TextInk {
    /// Pixels to one canvas unit.
    float density = 0;
    Color32 color;
    TextEffects effects;

    bool operator==(const TextInk&) const = default;
};

/// One line of text as a finished picture, outline and shadow included, so that it fades and zooms as a
/// whole.
struct LinePicture {
    /// Null for a line without ink.
    std::shared_ptr<const Texture> texture;
    /// The picture's top left, in pixels from the start of the baseline.
    Vector2 offset;

    static LinePicture Draw(const TextLayout& layout, const TextLayout::Line& line, const TextInk& ink);
};

} // namespace sorrelwick
