/*
 * Lays out a text and paints it line by line from cached pictures. `Arranged()` is the way to the
 * layout for measuring, caret queries and painting alike: it parses after a change of text or
 * style, and arranges after that or when the rectangle's size has changed. `Paint()` then draws
 * just the pictures that are missing for lines in view.
 */
#include "platform/widgets/Text.h"

#include "platform/canvas/Painter.h"
#include "platform/core/Utf8.h"
#include "platform/template/Properties.h"
#include "platform/text/LinePicture.h"

#include <cmath>

namespace sorrelwick {

/// Each step is redone only when what it depends on has changed.
struct Text::Cache {
    TextLayout layout;
    bool isParsed = false;
    // Empty after parsing, which forces a new arrangement even at the same size.
    std::optional<Vector2> arrangedSize;

    TextInk ink;
    /// For each line, while it is in view.
    std::vector<std::optional<LinePicture>> pictures;
};

Text::Text() : m_cache(std::make_unique<Cache>()) {}

// Defined here because the `unique_ptr` can delete the cache only where its type is complete.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (m_text == text)
        return;
    m_text = text;
    m_cache->isParsed = false;
    MarkChanged();
}

void Text::SetStyle(const TextStyle& style) {
    if (Change(m_style, style))
        m_cache->isParsed = false;
}

void Text::SetFontSize(int size) {
    TextStyle style = m_style;
    style.fontSize = size;
    SetStyle(style);
}

void Text::SetAlignment(TextAnchor alignment) {
    TextStyle style = m_style;
    style.alignment = alignment;
    SetStyle(style);
}

Vector2 Text::PreferredSize() const {
    return Arranged().layout.PreferredSize();
}

int Text::FittedFontSize() const {
    return Arranged().layout.FontSize();
}

std::vector<std::string> Text::Lines() const {
    const TextLayout& layout = Arranged().layout;
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string& text = lines.emplace_back();
        for (std::size_t i = line.begin; i < line.end; ++i)
            utf8::Append(text, layout.Characters()[i].code);
    }
    return lines;
}

Rect Text::CaretRect(std::size_t index) const {
    const Rect box = Transform().LocalRect();
    const Rect caret = Arranged().layout.CaretRect(index);
    // The layout measures down from the top left, the object's space upwards. With the top of the
    // box at 50, a caret from 10 to 30 gets its lower end at 20.
    return {box.x + caret.x, box.Max().y - caret.Max().y, 0, caret.height};
}

std::size_t Text::CaretIndexAt(Vector2 localPoint) const {
    const Rect box = Transform().LocalRect();
    return Arranged().layout.CaretIndexAt({localPoint.x - box.x, box.Max().y - localPoint.y});
}

void Text::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("text", m_text);
    m_style.Configure(properties);
    properties.Read("outline", m_effects.outlineColor);
    properties.Read("outlineWidth", m_effects.outlineWidth);
    properties.Read("shadow", m_effects.shadowColor);
    properties.Read("shadowOffset", m_effects.shadowOffset);
    // The reads above bypass `SetText()` and `SetStyle()`, so the layout has to be marked as out
    // of date here.
    m_cache->isParsed = false;
}

void Text::Paint(Painter& painter) {
    if (m_text.empty())
        return;
    Cache& cache = Arranged();
    const auto& lines = cache.layout.Lines();
    // The alpha is fixed at 1, so that fading the text does not throw its pictures away.
    const TextInk ink{painter.Density(), GetColor().WithAlpha(1).ToColor32(), m_effects};
    if (std::exchange(cache.ink, ink) != ink)
        cache.pictures.clear();
    cache.pictures.resize(lines.size());

    painter.LeaveOutColor();
    painter.PlaceFrame(Transform().LocalRect(), Snap::Size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Rect& box = lines[i].box;
        const Vector2 overhang = Vector2{box.height, box.height} / 2;
        auto& picture = cache.pictures[i];
        if (!painter.IsVisible(Rect::FromCorners((box.Min() - overhang) * ink.density,
                                                 (box.Max() + overhang) * ink.density))) {
            // Gives up the picture of a line out of view; it is drawn again when the line returns.
            picture.reset();
            continue;
        }
        if (!picture)
            picture = LinePicture::Draw(cache.layout, lines[i], ink);
        // Rounding happens after scaling to pixels: an x of 10.3 at a density of 1.5 is 15.45 and
        // becomes 15.
        if (const Texture* texture = picture->texture.get())
            painter.Draw(texture,
                         {std::round(box.x * ink.density) + picture->offset.x,
                          std::round(lines[i].baseline * ink.density) + picture->offset.y,
                          static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    }
}

Text::Cache& Text::Arranged() const {
    Cache& cache = *m_cache;
    if (!cache.isParsed) {
        cache.layout.SetText(m_text, m_style);
        cache.isParsed = true;
        cache.arrangedSize.reset();
    }
    if (const Vector2 size = Transform().Size(); cache.arrangedSize != size) {
        cache.layout.Arrange(size, m_style);
        cache.arrangedSize = size;
        // The pictures belong to the lines of the old arrangement, by index.
        cache.pictures.clear();
    }
    return cache;
}

TextMesh::TextMesh() {
    SetRaycastTarget(false);
    // Without wrapping, the width of the rectangle does not break the lines.
    SetStyle({.horizontalOverflow = HorizontalWrapMode::Overflow});
}

} // namespace sorrelwick
