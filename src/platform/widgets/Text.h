#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/text/TextStyle.h"

#include <vector>

namespace sorrelwick {

/// Shows a text, with its glyphs drawn for the display's real pixels.
///
/// Template keys: those of `Graphic`, `text`, `font`, `size`, `bold`, `italic`, `align` (named like a node's
/// anchor), `rich`, `wrap`, `truncate`, `lineSpacing`, `minSize` (shrinks from `size` down to this, to fit),
/// `outline` and `shadow` (colours), `outlineWidth`, `shadowOffset`.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    /// As it was set, tags included.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    /// To change a part of the style, change a copy and set that.
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    int FontSize() const { return m_style.fontSize; }
    void SetFontSize(int size);
    void SetAlignment(TextAnchor alignment);

    const TextEffects& Effects() const { return m_effects; }
    void SetEffects(const TextEffects& effects) { Change(m_effects, effects); }

    /// The width without wrapping, and the height at the present width.
    Vector2 PreferredSize() const override;
    /// The size in use, which best fit may have chosen.
    int FittedFontSize() const;
    /// The lines as they are shown, without tags.
    std::vector<std::string> Lines() const;

    /// Where a caret stands before the character of that index, or after the last: in the object's own space,
    /// without width and as high as the line. Tags do not count as characters.
    Rect CaretRect(std::size_t index) const;
    /// The caret position nearest to a point of the object's own space.
    std::size_t CaretIndexAt(Vector2 localPoint) const;

    void Configure(const Properties& properties) override;

private:
    struct Cache;

    void Paint(Painter& painter) override;
    /// The cache, laid out for the present text, style and rectangle.
    Cache& Arranged() const;

    std::string m_text;
    TextStyle m_style;
    TextEffects m_effects;
    std::unique_ptr<Cache> m_cache;
};

/// A label that needs no rectangle: it spreads from its object's position and takes no presses.
class TextMesh final : public Text {
public:
    TextMesh();
};

} // namespace sorrelwick
