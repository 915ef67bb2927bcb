/*
 * Lays out a text once, inks its lines on demand, and caches the result across passes in two
 * generations. Get looks in the current pass's map, then in the previous one's, and builds a new
 * text only when both fail; StartPass makes the current map the previous one and drops the older.
 */
#include "platform/gui/GuiText.h"

#include <algorithm>

namespace sorrelwick {

GuiText::GuiText(std::string_view text, const Look& look) : m_look(look) {
    m_layout.SetText(text, look.style);
    m_layout.Arrange(look.box, look.style);
    m_pictures.resize(m_layout.Lines().size());
}

const LinePicture& GuiText::Picture(std::size_t line) {
    if (!m_pictures[line])
        m_pictures[line] = LinePicture::Draw(m_layout, m_layout.Lines()[line], m_look.ink);
    return *m_pictures[line];
}

GuiText& GuiTextCache::Get(std::string_view text, const GuiText::Look& look) {
    const std::string key(text);
    const auto findIn = [&](Texts& texts) {
        const auto [first, last] = texts.equal_range(key);
        const auto found =
            std::find_if(first, last, [&](const auto& entry) { return entry.second.GetLook() == look; });
        return found == last ? texts.end() : found;
    };
    if (const auto found = findIn(m_current); found != m_current.end())
        return found->second;
    // Moving the map node keeps the lines already inked, and the text's address.
    if (const auto found = findIn(m_previous); found != m_previous.end())
        return m_current.insert(m_previous.extract(found))->second;
    return m_current.emplace(key, GuiText(text, look))->second;
}

void GuiTextCache::StartPass() {
    m_previous.swap(m_current);
    m_current.clear();
}

} // namespace sorrelwick
