#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <string>

namespace sorrelwick {

class Properties;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor's place in a rectangle, from (0, 0) at the bottom left to (1, 1).
constexpr Vector2 AnchorPoint(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// Reads the key `align` of a template.
void ReadAlignment(const Properties& properties, TextAnchor& anchor);

enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncating drops the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };

/// Everything that decides where the characters of a text go. Sizes are in canvas units.
struct TextStyle {
    /// A family name. Empty, or not installed, means the game's own font.
    std::string font;
    int fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Whether `<color=...>`, `<size=...>`, `<b>` and `<i>` are obeyed.
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    /// A factor on the distance between lines, which is otherwise 1.25 times the font size.
    float lineSpacing = 1;
    /// In place of `fontSize`, uses the largest size from `minSize` to `maxSize` at which everything fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    /// Wrapped lines are made as even as their number allows, so that no word is left alone on the last.
    bool balanced = false;

    void Configure(const Properties& properties);
    bool operator==(const TextStyle&) const = default;
};

/// What sets a text off from its background, in canvas units. A clear colour turns either effect off.
struct TextEffects {
    Color outlineColor = Color::Clear();
    float outlineWidth = 3;
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{0, -3};

    bool operator==(const TextEffects&) const = default;
};

} // namespace sorrelwick
