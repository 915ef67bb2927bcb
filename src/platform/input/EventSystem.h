#pragma once

#include "platform/core/RunState.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

struct InputEvent;

/// A component that takes keys and text while it has the focus.
class IFocusHandler {
public:
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnKeyboard(const InputEvent& event) = 0;

protected:
    ~IFocusHandler() = default;
};

/// Turns raw input into presses, clicks, drags and typing for the controls under the pointer. Each handler
/// runs inside the error boundary.
class EventSystem {
public:
    /// How far the pointer moves, in screen units, before a press becomes a drag.
    static constexpr float DragThreshold = 20;

    static EventSystem& Current() { return RunState::Get<EventSystem>(); }

    bool IsEnabled() const { return m_isEnabled; }
    /// While it is off no control hears anything. Switching it off cancels the press under way.
    void SetEnabled(bool isEnabled);

    /// The objects whose graphics are hit at a screen point, topmost first.
    static std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);
    /// The object that a press at a screen point would go to, or null.
    static SceneObject* PressTargetAt(Vector2 screenPoint);
    static bool IsPointerOverUI();

    /// The object that has the keyboard. A press anywhere else takes it away.
    SceneObject* Focused() const { return m_focused.Get(); }
    void SetFocused(SceneObject* object);

private:
    friend class Input;

    void Handle(const InputEvent& event);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(bool mayClick);

    PointerEvent m_pointer;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_grabbed;
    Ref<SceneObject> m_focused;
    bool m_isDragging = false;
    bool m_isEnabled = true;
};

} // namespace sorrelwick
