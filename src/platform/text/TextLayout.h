#pragma once

#include "platform/math/Rect.h"
#include "platform/text/RichText.h"

namespace sorrelwick {

class Font;

/// A text broken into lines and aligned in a box. Coordinates are canvas units from the box's top left, with
/// y downwards; they are the same on every display.
class TextLayout {
public:
    struct Character : StyledCharacter {
        Font* font = nullptr;
        /// In font sizes.
        float advance = 0;
        /// From the start of its line.
        float x = 0;
    };

    struct Line {
        /// Indices of characters. The line feed or the spaces at which a line was broken lie beyond `end`.
        std::size_t begin = 0, end = 0;
        Rect box;
        float baseline = 0;
    };

    void SetText(std::string_view text, const TextStyle& style);
    /// A box without width does not wrap.
    void Arrange(Vector2 box, const TextStyle& style);

    const std::vector<Character>& Characters() const { return m_characters; }
    /// There is always at least one.
    const std::vector<Line>& Lines() const { return m_lines; }
    int FontSize() const { return m_fontSize; }
    /// The width without wrapping, and the height before truncating.
    Vector2 PreferredSize() const { return {m_unwrappedWidth * m_fontSize, m_height}; }

    Rect CaretRect(std::size_t index) const;
    std::size_t CaretIndexAt(Vector2 point) const;

private:
    int BestFit(Vector2 box, const TextStyle& style);
    /// Returns the width of the widest line.
    float Break(int fontSize, float width, const TextStyle& style);
    void Balance(float width, const TextStyle& style);
    /// Where the line from `begin` ends, and where the next begins.
    std::pair<std::size_t, std::size_t> FindBreak(std::size_t begin, float width) const;
    Line Set(std::size_t begin, std::size_t end, float top);
    float CaretX(const Line& line, std::size_t index) const;

    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
    int m_fontSize = 0;
    /// In font sizes.
    float m_unwrappedWidth = 0;
    float m_height = 0;
};

} // namespace sorrelwick
