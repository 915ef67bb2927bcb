/*
 * Edits one line of UTF-8 text and shows the part of it around the caret. Typing, deleting and
 * `SetText` go through `Replace`, which filters the input, moves the caret and raises
 * `valueChanged`; `Show` then picks the part that fits the label. Positions count characters, not
 * bytes. Text still being composed is kept apart in `m_composition` and joins the stored text when
 * it arrives as a text event.
 */
#include "platform/widgets/InputField.h"

#include "platform/canvas/ScreenSpace.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameTime.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

// Counts characters: skipping 1 in "éa" drops two bytes and leaves "a".
std::string_view Skip(std::string_view text, std::size_t count) {
    return text.substr(utf8::Prefix(text, count).size());
}

} // namespace

void InputField::SetText(std::string_view text) {
    m_composition.clear();
    Replace(0, utf8::Length(m_text), text);
}

void InputField::Select() {
    if (CanBeOperated())
        EventSystem::Current().SetFocused(&Object());
}

void InputField::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Require("label", m_label);
    properties.Read("placeholder", m_placeholder);
    properties.Read("limit", m_limit);
    properties.ReadChoice(
        "content", m_content,
        {{"any", Content::Any}, {"digits", Content::Digits}, {"alphanumeric", Content::Alphanumeric}});
    // Comes after the limit and the content kind, because `Replace` filters the text by both.
    SetText(properties.Get<std::string>("text"));
}

void InputField::OnEnable() {
    Control::OnEnable();
    if (m_label) {
        TextStyle style = m_label->Style();
        // Typed tags have to show as they are, and `Show` needs a single line of steady letter
        // size to measure widths along.
        style.richText = style.bestFit = false;
        style.horizontalOverflow = HorizontalWrapMode::Overflow;
        m_label->SetStyle(style);
    }
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (!m_isFocused)
        return;
    EventSystem::Current().SetFocused(nullptr);
    OnFocusChanged(false); // the event system tells only running components
}

void InputField::LateUpdate() {
    if (!m_isFocused)
        return;
    if (!CanBeOperated())
        return EventSystem::Current().SetFocused(nullptr);
    Input::Current().textArea = ScreenRectOf(Transform());
    // Shown for the first half of each period: on at 0.3 seconds, off at 0.7.
    if (m_caret)
        m_caret->SetActive(std::fmod(FrameTime::UnscaledSinceStart() - m_blinkStart, BlinkSeconds) <
                           BlinkSeconds / 2);
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    // During composition the label holds characters that `m_text` lacks, so its indices would not
    // match and the caret stays put.
    if (m_label && m_composition.empty()) {
        const Vector2 point = ScreenToLocalPoint(m_label->Transform(), pointer.position);
        // The label starts at `m_firstShown`: index 3 in a label that starts at 5 is character 8.
        m_caretIndex = std::min(m_firstShown + m_label->CaretIndexAt(point), utf8::Length(m_text));
    }
    Select();
    Show();
}

void InputField::OnFocusChanged(bool hasFocus) {
    m_isFocused = hasFocus;
    m_composition.clear();
    Show();
    if (hasFocus)
        return;
    Input::Current().textArea.reset();
    // A copy, so that listeners keep the final text even if one of them sets another.
    editEnded.RaiseGuarded(std::string(m_text));
}

void InputField::OnKeyboard(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text) {
        m_composition.clear();
        Replace(m_caretIndex, m_caretIndex, event.text);
    } else if (event.kind == Kind::Composition) {
        // Neither filtered nor held to the limit until it is committed.
        m_composition = event.text;
        Show();
    } else if (event.kind != Kind::KeyUp && m_composition.empty()) {
        // Keys are left alone during composition; otherwise Backspace would also delete from the
        // stored text.
        OnKey(event);
    }
}

void InputField::OnKey(const InputEvent& event) {
    const std::size_t length = utf8::Length(m_text);
    // At either end the neighbour is the caret itself, so Backspace at 0 replaces an empty range
    // and changes nothing.
    const std::size_t before = m_caretIndex - (m_caretIndex > 0);
    const std::size_t after = m_caretIndex + (m_caretIndex < length);
    switch (event.key) {
        case Key::Backspace: return Replace(before, m_caretIndex, {});
        case Key::Delete: return Replace(m_caretIndex, after, {});
        case Key::Enter: return EventSystem::Current().SetFocused(nullptr);
        case Key::Left: m_caretIndex = before; break;
        case Key::Right: m_caretIndex = after; break;
        case Key::Home: m_caretIndex = 0; break;
        case Key::End: m_caretIndex = length; break;
        default: return;
    }
    Show();
}

bool InputField::Accepts(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isLetter =
        (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    switch (m_content) {
        case Content::Digits: return isDigit;
        case Content::Alphanumeric: return isDigit || isLetter;
        case Content::Any: break;
    }
    // Refuses control characters such as tabs and line breaks, which keeps pasted text on one
    // line.
    return character >= U' ' && character != U'\x7F';
}

void InputField::Replace(std::size_t first, std::size_t last, std::string_view typed) {
    const std::string_view tail = Skip(m_text, last);
    const std::size_t tailLength = utf8::Length(tail);
    // The tail counts too: with a limit of 5, typing "xy" in the middle of "abcd" adds the x and
    // drops the y. A limit of 0 or less is none.
    const auto hasRoom = [&] { return m_limit <= 0 || std::cmp_less(m_caretIndex + tailLength, m_limit); };

    std::string text(utf8::Prefix(m_text, first));
    for (m_caretIndex = first; !typed.empty() && hasRoom();) {
        // A refused character is skipped, and those after it still get their turn.
        if (const char32_t character = utf8::PopFront(typed); Accepts(character)) {
            utf8::Append(text, character);
            ++m_caretIndex;
        }
    }
    text += tail;

    // `text` stays a separate copy, so listeners get this value even if one of them changes the
    // field again.
    const bool hasChanged = std::exchange(m_text, text) != text;
    Show();
    if (hasChanged)
        valueChanged.RaiseGuarded(text);
}

/// Gives the label as much of the text as fits around the caret.
void InputField::Show() {
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty() && m_composition.empty());
    if (m_caret)
        m_caret->SetActive(false);
    if (!m_label || !IsActiveAndEnabled())
        return;

    const std::string whole =
        std::string(m_text).insert(utf8::Prefix(m_text, m_caretIndex).size(), m_composition);
    const std::size_t length = utf8::Length(whole);
    // Without focus the caret counts as 0, which brings the start of the text back into view.
    const std::size_t caret = m_isFocused ? m_caretIndex + utf8::Length(m_composition) : 0;
    // The label takes the whole text for now, as the widths below are measured on it; the visible
    // part replaces it at the end.
    m_label->SetText(whole);
    const auto fits = [this](std::size_t from, std::size_t to) {
        return m_label->CaretRect(to).x - m_label->CaretRect(from).x <= m_label->Transform().Size().x;
    };

    m_firstShown = std::min(m_firstShown, caret);
    while (m_firstShown < caret && !fits(m_firstShown, caret))
        ++m_firstShown;
    // Moves back when there is room to spare, as after deleting at the end. With 5 characters
    // fitting, 8 of them and the caret at the end show from 3; cut to 6, they show from 1.
    while (m_firstShown > 0 && fits(m_firstShown - 1, length))
        --m_firstShown;
    std::size_t end = caret;
    while (end < length && fits(m_firstShown, end + 1))
        ++end;

    m_label->SetText(Skip(utf8::Prefix(whole, end), m_firstShown));
    if (m_isFocused)
        ShowCaretAt(caret - m_firstShown);
}

void InputField::ShowCaretAt(std::size_t index) {
    if (!m_caret) {
        m_caret = SceneObject::Create("Caret", &m_label->Object());
        auto& image = m_caret->AddComponent<Image>();
        image.SetColor(m_label->GetColor());
        image.SetRaycastTarget(false);
    }
    // Measured on the shortened text, so the label has to hold it already and `index` counts from
    // its first character.
    const Rect place = m_label->CaretRect(index);
    m_caret->Transform().SetSizeDelta({CaretWidth, place.height});
    m_caret->Transform().SetLocalPosition(Vector3::From(place.Center()));
    m_caret->SetActive(true);
    // Restarts the blinking, so the caret stays visible right after typing or moving.
    m_blinkStart = FrameTime::UnscaledSinceStart();
}

} // namespace sorrelwick
