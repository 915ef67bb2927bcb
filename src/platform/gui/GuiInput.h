#pragma once

#include "platform/input/Input.h"

#include <deque>

namespace sorrelwick {

/// Takes from the game the input that is meant for the GUI, and keeps it for the next pass.
class GuiInput final : public Trackable {
public:
    struct Pointer {
        /// None while it is elsewhere, or busy with the game.
        std::optional<Vector2> position;
        bool isHeld = false;
        float wheel = 0;
    };

    GuiInput();

    /// The pointer for a new pass. A press and its release never fall into the same one.
    Pointer NextPointer();
    /// What was typed since the last call.
    std::vector<InputEvent> TakeTyping() { return std::exchange(m_typing, {}); }

    /// The control that has the keyboard, or 0. Escape and any new press take it away.
    unsigned Focus() const { return m_focus; }
    void SetFocus(unsigned control, const Rect& screenArea);
    void DropFocus();

    /// The parts of the screen that belong to the GUI.
    std::vector<Rect> windows;

private:
    bool Intercept(const InputEvent& event);
    bool InterceptKeyboard(const InputEvent& event);
    void MoveTo(std::optional<Vector2> position);
    bool Covers(Vector2 point) const;

    /// The state of the last pass, then one for each coming pass. The last of all lasts.
    std::deque<Pointer> m_pointers{1};
    std::vector<InputEvent> m_typing;
    unsigned m_focus = 0;
};

} // namespace sorrelwick
