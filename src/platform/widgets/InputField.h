#pragma once

#include "platform/core/Signal.h"
#include "platform/input/EventSystem.h"
#include "platform/widgets/Control.h"

namespace sorrelwick {

class Text;

/// One line of text that the player types, also through an input method, or pastes.
///
/// Template keys: `label`, the node with the `Text` that shows it; `placeholder`, a node that is active while
/// it is empty; `text`; `limit`, in characters; `content`: "any", "digits" or "alphanumeric".
class InputField final : public Control, public IFocusHandler {
public:
    enum class Content { Any, Digits, Alphanumeric };

    InputField() : Control({.disabledTint = Dull}) {}

    /// Without what the input method is still composing.
    const std::string& GetText() const { return m_text; }
    /// Keeps of the text what the player could have typed.
    void SetText(std::string_view text);

    /// Gives the field the keyboard, as a press on it does.
    void Select();
    bool IsFocused() const { return m_isFocused; }

    /// For changes by the player and by code alike.
    Signal<const std::string&> valueChanged;
    /// The player pressed Enter or somewhere else.
    Signal<const std::string&> editEnded;

    void Configure(const Properties& properties) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnKeyboard(const InputEvent& event) override;

    void OnKey(const InputEvent& event);
    bool Accepts(char32_t character) const;
    /// Puts `typed` in place of the characters from `first` up to `last`, and the caret after it.
    void Replace(std::size_t first, std::size_t last, std::string_view typed);
    void Show();
    void ShowCaretAt(std::size_t index);

    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<SceneObject> m_caret;
    Content m_content = Content::Any;
    /// 0 for none.
    int m_limit = 0;

    std::string m_text;
    std::string m_composition;
    /// In characters.
    std::size_t m_caretIndex = 0;
    std::size_t m_firstShown = 0;
    double m_blinkStart = 0;
    bool m_isFocused = false;
};

} // namespace sorrelwick
