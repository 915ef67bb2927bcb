/*
 * Sorts raw input between the GUI and the game, and queues what the GUI keeps. Intercept returns
 * true for the events that the GUI takes; the presses and releases among them add entries to the
 * pointer queue, which NextPointer steps through one per pass. Keyboard events gather separately
 * while a control has the focus.
 */
#include "platform/gui/GuiInput.h"

#include <algorithm>

namespace sorrelwick {

using Kind = InputEvent::Kind;

GuiInput::GuiInput() {
    Input::Current().overlay = {this, &GuiInput::Intercept};
}

GuiInput::Pointer GuiInput::NextPointer() {
    // Wheel movement gathers on the front entry, so it is carried over before that entry goes. The
    // last entry stays, as the pointer's lasting state.
    const float wheel = std::exchange(m_pointers.front().wheel, 0);
    if (m_pointers.size() > 1)
        m_pointers.pop_front();
    Pointer pointer = m_pointers.front();
    pointer.wheel = wheel;
    return pointer;
}

void GuiInput::SetFocus(unsigned control, const Rect& screenArea) {
    m_focus = control;
    Input::Current().textArea = screenArea;
}

void GuiInput::DropFocus() {
    if (std::exchange(m_focus, 0))
        Input::Current().textArea.reset();
    m_typing.clear();
}

bool GuiInput::Intercept(const InputEvent& event) {
    const bool isHeld = m_pointers.back().isHeld;
    switch (event.kind) {
        case Kind::PointerDown:
            // The focus goes before the window test, so a press on the game's side ends typing as
            // well.
            DropFocus();
            if (!Covers(event.position))
                return false;
            m_pointers.push_back({event.position, true});
            return true;
        case Kind::PointerMove:
            MoveTo(Input::Current().IsPointerHeld() ? std::nullopt : std::optional(event.position));
            return isHeld;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (isHeld)
                m_pointers.push_back(event.kind == Kind::PointerUp ? Pointer{event.position} : Pointer{});
            return isHeld;
        case Kind::Wheel:
            if (!Covers(event.position))
                return false;
            MoveTo(event.position);
            m_pointers.front().wheel += event.wheel.y;
            return true;
        default: return InterceptKeyboard(event);
    }
}

bool GuiInput::InterceptKeyboard(const InputEvent& event) {
    if (!m_focus)
        return false;
    if (event.kind == Kind::KeyDown && event.key == Key::Escape)
        DropFocus();
    else
        m_typing.push_back(event);
    return true;
}

void GuiInput::MoveTo(std::optional<Vector2> position) {
    // A press or release that no pass has seen yet stays where it happened.
    const bool isHeld = m_pointers.back().isHeld;
    // A press at A, then moves to B and C, leave the entries up, down at A and down at C: B gets
    // its own entry, and C overwrites it.
    if (m_pointers.size() > 1 && m_pointers.end()[-2].isHeld != isHeld)
        m_pointers.push_back({position, isHeld});
    else
        m_pointers.back().position = position;
}

bool GuiInput::Covers(Vector2 point) const {
    return std::ranges::any_of(windows, [point](const Rect& window) { return window.Contains(point); });
}

} // namespace sorrelwick
