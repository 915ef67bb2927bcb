#pragma once

#include "platform/input/Input.h"

namespace sorrelwick {

/// What the keyboard does to the text field that has it. Positions count characters.
class GuiLineEditor {
public:
    void PlaceCaret(std::size_t caret);
    /// Applies the events; true when Enter was among them. If the text is not as the last call left it, the
    /// caret goes to its end first.
    bool Edit(std::string& text, std::size_t maxLength, const std::vector<InputEvent>& events);

    /// The text with what the input method is still working on, and the caret's place in that.
    std::string Shown() const;
    std::size_t ShownCaret() const;

private:
    void Insert(std::string_view typed, std::size_t maxLength);
    void Press(Key key);
    void Erase(std::size_t index);
    std::size_t ByteAt(std::size_t index) const;

    std::string m_text;
    std::string m_composition;
    std::size_t m_caret = 0;
};

} // namespace sorrelwick
