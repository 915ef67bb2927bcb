/*
 * Edits one line of UTF-8 text with a caret that counts characters, while ByteAt turns such a
 * count into a byte offset for the string. Edit takes in the caller's text, runs the events in
 * order and writes the result back. Text still being composed stays apart from the real text and
 * is merged in only by Shown.
 */
#include "platform/gui/GuiLineEditor.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace sorrelwick {

void GuiLineEditor::PlaceCaret(std::size_t caret) {
    // The clamp lets callers overshoot: Right adds 1 even at the end, and End passes the byte
    // count, which is never below the character count.
    m_caret = std::min(caret, utf8::Length(m_text));
    m_composition.clear();
}

bool GuiLineEditor::Edit(std::string& text, std::size_t maxLength, const std::vector<InputEvent>& events) {
    using Kind = InputEvent::Kind;
    if (m_text != text) {
        m_text = text;
        PlaceCaret(m_text.size());
    }

    bool isEntered = false;
    for (const InputEvent& event : events) {
        if (event.kind == Kind::Composition) {
            m_composition = event.text;
        } else if (event.kind == Kind::Text) {
            Insert(event.text, maxLength);
        } else if (event.kind != Kind::KeyUp && m_composition.empty()) {
            // While a composition is open, keys are skipped, so Enter then does not count as
            // entering the text.
            Press(event.key);
            isEntered |= event.kind == Kind::KeyDown && event.key == Key::Enter;
        }
    }
    text = m_text;
    return isEntered;
}

std::string GuiLineEditor::Shown() const {
    return std::string(m_text).insert(ByteAt(m_caret), m_composition);
}

std::size_t GuiLineEditor::ShownCaret() const {
    return m_caret + utf8::Length(m_composition);
}

void GuiLineEditor::Insert(std::string_view typed, std::size_t maxLength) {
    m_composition.clear();
    // With a limit of 10 and 12 characters present, the inner minimum makes the room 0 rather than
    // a huge unsigned number.
    std::string line(utf8::Prefix(typed, maxLength - std::min(maxLength, utf8::Length(m_text))));
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    m_text.insert(ByteAt(m_caret), line);
    m_caret += utf8::Length(line);
}

void GuiLineEditor::Press(Key key) {
    switch (key) {
        case Key::Left: return PlaceCaret(m_caret - (m_caret > 0));
        case Key::Right: return PlaceCaret(m_caret + 1);
        case Key::Home: return PlaceCaret(0);
        case Key::End: return PlaceCaret(m_text.size());
        case Key::Delete: return Erase(m_caret);
        case Key::Backspace:
            if (m_caret > 0)
                Erase(--m_caret);
            return;
        default: return;
    }
}

void GuiLineEditor::Erase(std::size_t index) {
    m_text.erase(ByteAt(index), ByteAt(index + 1) - ByteAt(index));
}

std::size_t GuiLineEditor::ByteAt(std::size_t index) const {
    return utf8::Prefix(m_text, index).size();
}

} // namespace sorrelwick
