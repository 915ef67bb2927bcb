#pragma once

#include "platform/text/LinePicture.h"

#include <unordered_map>

namespace sorrelwick {

/// A text of the GUI, set in the game's own fonts, so that no atlas of Chinese glyphs is needed.
class GuiText {
public:
    struct Look {
        TextStyle style;
        Vector2 box;
        TextInk ink;

        bool operator==(const Look&) const = default;
    };

    GuiText(std::string_view text, const Look& look);

    const Look& GetLook() const { return m_look; }
    const TextLayout& Layout() const { return m_layout; }
    /// A line is inked when it is first asked for.
    const LinePicture& Picture(std::size_t line);

private:
    Look m_look;
    TextLayout m_layout;
    std::vector<std::optional<LinePicture>> m_pictures;
};

/// Keeps each text for as long as every pass asks for it.
class GuiTextCache {
public:
    GuiText& Get(std::string_view text, const GuiText::Look& look);
    void StartPass();

private:
    using Texts = std::unordered_multimap<std::string, GuiText>;

    Texts m_current;
    Texts m_previous;
};

} // namespace sorrelwick
