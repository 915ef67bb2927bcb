/*
 * Turns a text into placed characters and lines in two stages. `SetText` parses the text and
 * measures its characters in font sizes, so that trying another size or box needs no new parsing.
 * `Arrange` then picks a size, breaks the lines, drops those that do not fit if asked to, and
 * aligns the rest. Trials of a size or width overwrite the same lines, height and font size, so
 * the last `Break` decides what stays. The caret functions need the lines that `Arrange` leaves.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorrelwick {
namespace {

/// In font sizes. The baseline is where it centres an ideograph in the line.
constexpr float LineHeight = 1.25f;
constexpr float Baseline = LineHeight / 2 + 0.38f;
/// A text still fits a box that was made for it, whatever the rounding.
constexpr float Tolerance = 0.05f;

} // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
    m_characters.clear();
    m_unwrappedWidth = 0;
    float width = 0;
    for (const StyledCharacter& styled : ParseRichText(text, style)) {
        Font& font = Font::Get(style.font, styled.isBold);
        m_characters.push_back({styled, &font, font.Advance(styled.code) * styled.scale});
        width = styled.code == U'\n' ? 0 : width + m_characters.back().advance;
        m_unwrappedWidth = std::max(m_unwrappedWidth, width);
    }
}

void TextLayout::Arrange(Vector2 box, const TextStyle& style) {
    Break(style.bestFit ? BestFit(box, style) : style.fontSize, box.x, style);
    if (style.balanced && m_lines.size() > 1)
        Balance(box.x, style);
    if (style.verticalOverflow == VerticalWrapMode::Truncate)
        while (m_lines.size() > 1 && m_lines.back().box.Max().y > box.y + Tolerance)
            m_lines.pop_back();

    const Vector2 anchor = AnchorPoint(style.alignment);
    // The anchor counts upwards and the layout downwards, hence `1 - anchor.y`. With 40 units to
    // spare, the lines move down by 0, 20 or 40 for top, middle and bottom.
    const float top = (box.y - m_lines.back().box.Max().y) * (1 - anchor.y);
    for (Line& line : m_lines) {
        line.box.x = (box.x - line.box.width) * anchor.x;
        line.box.y += top;
        line.baseline += top;
    }
}

int TextLayout::BestFit(Vector2 box, const TextStyle& style) {
    int fits = style.minSize;
    for (int largest = style.maxSize; fits < largest;) {
        // `std::midpoint` rounds towards its first argument, so 10 and 11 give 11; rounding down
        // would try 10 for ever once it fits. If not even `minSize` fits, it is still the result.
        const int size = std::midpoint(largest, fits);
        if (Break(size, box.x, style) <= box.x + Tolerance && m_height <= box.y + Tolerance)
            fits = size;
        else
            largest = size - 1;
    }
    return fits;
}

void TextLayout::Balance(float width, const TextStyle& style) {
    // The narrowest width that needs no more lines, to within a pixel or so of the widest text.
    const std::size_t lines = m_lines.size();
    float narrower = 0, wider = width;
    while (wider - narrower > 1) {
        const float between = (narrower + wider) / 2;
        Break(m_fontSize, between, style);
        (m_lines.size() > lines ? narrower : wider) = between;
    }
    // The last trial may have been too narrow, whereas `wider` holds a width known to need no more
    // lines.
    Break(m_fontSize, wider, style);
}

float TextLayout::Break(int fontSize, float width, const TextStyle& style) {
    m_fontSize = std::max(fontSize, 1);
    const bool wraps = style.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0;
    m_lines.clear();
    float top = 0, widest = 0;
    // The end of the text is a valid start too: an empty text gets one line, and a final line feed
    // is followed by an empty one. `FindBreak` stops the loop by returning the size plus one.
    for (std::size_t begin = 0; begin <= m_characters.size();) {
        const auto [end, next] = FindBreak(begin, wraps ? width + Tolerance : INFINITY);
        const Line& line = m_lines.emplace_back(Set(begin, end, top));
        widest = std::max(widest, line.box.width);
        top += line.box.height * style.lineSpacing;
        begin = next;
    }
    m_height = m_lines.back().box.Max().y;
    return widest;
}

std::pair<std::size_t, std::size_t> TextLayout::FindBreak(std::size_t begin, float width) const {
    std::size_t lastChance = begin;
    float x = 0;
    for (std::size_t i = begin; i < m_characters.size(); ++i) {
        const char32_t code = m_characters[i].code;
        if (code == U'\n')
            return {i, i + 1};
        if (i > begin && CanBreakBetween(m_characters[i - 1].code, code))
            lastChance = i;
        x += m_characters[i].advance * m_fontSize;
        // A space may hang over the edge without causing a break. `i > begin` makes the next line
        // start further on even in the narrowest box, or `Break` would loop for ever. A word with
        // no chance to break is cut at `i`.
        if (x > width && i > begin && code != U' ') {
            const std::size_t next = lastChance > begin ? lastChance : i;
            std::size_t end = next;
            while (end > begin && m_characters[end - 1].code == U' ')
                --end;
            return {end, next};
        }
    }
    return {m_characters.size(), m_characters.size() + 1};
}

TextLayout::Line TextLayout::Set(std::size_t begin, std::size_t end, float top) {
    float x = 0, scale = begin == end ? 1 : 0;
    for (std::size_t i = begin; i < end; ++i) {
        m_characters[i].x = x;
        x += m_characters[i].advance * m_fontSize;
        scale = std::max(scale, m_characters[i].scale);
    }
    const float size = scale * m_fontSize;
    return {begin, end, {0, top, x, size * LineHeight}, top + size * Baseline};
}

Rect TextLayout::CaretRect(std::size_t index) const {
    // Finds the last line that begins at or before the index. An index among the spaces dropped at
    // a break therefore gets the right end of the line before them.
    const Line& line = *std::prev(std::ranges::upper_bound(m_lines, index, {}, &Line::begin));
    return {CaretX(line, index), line.box.y, 0, line.box.height};
}

std::size_t TextLayout::CaretIndexAt(Vector2 point) const {
    const Line& line = *std::find_if(m_lines.begin(), m_lines.end() - 1,
                                     [&](const Line& candidate) { return point.y < candidate.box.Max().y; });
    std::size_t index = line.begin;
    // Passes the characters whose middle lies left of the point: with edges at 0, 10 and 20, a
    // point at 14 gives the second character.
    while (index < line.end && point.x > (CaretX(line, index) + CaretX(line, index + 1)) / 2)
        ++index;
    return index;
}

float TextLayout::CaretX(const Line& line, std::size_t index) const {
    return line.box.x + (index < line.end ? m_characters[index].x : line.box.width);
}

} // namespace sorrelwick
