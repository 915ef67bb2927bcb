/*
 * Routes each input event to components by walking up from the graphic that was hit. `Press` picks
 * a press target and a drag target, `Move` decides when the press becomes a drag, and `Release`
 * ends both and may add a click. Handlers can call back into this class, so members change before
 * a handler hears of it and are tested again afterwards.
 */
#include "platform/input/EventSystem.h"

#include "platform/canvas/GraphicRaycaster.h"
#include "platform/input/Input.h"

namespace sorrelwick {

namespace {

// Disabled components do not count, and a drag handler that declines drags is passed over, so the
// search can go on to its parent.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = component->IsEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
            if constexpr (std::same_as<Handler, IDragHandler>)
                if (handler && !handler->TakesDrags())
                    continue;
            if (handler)
                return object;
        }
    }
    return nullptr;
}

/// Calls each running handler on the object, any of which may remove the others or the object itself.
template <class Handler, class Parameter>
void Send(const Ref<SceneObject>& object, void (Handler::*hook)(Parameter),
          std::decay_t<Parameter> argument) {
    if (!object)
        return;
    // Copied first, because a handler may change the object's component list while it is being
    // walked.
    std::vector<Component*> components;
    for (const auto& component : object->Components())
        components.push_back(component.get());
    for (Component* component : components)
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
            Guarded([&] { (handler->*hook)(argument); });
}

} // namespace

void EventSystem::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    if (!isEnabled)
        Release(false);
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

SceneObject* EventSystem::PressTargetAt(Vector2 screenPoint) {
    return NearestWith<IPressHandler>(GraphicRaycaster::Raycast(screenPoint));
}

bool EventSystem::IsPointerOverUI() {
    return GraphicRaycaster::Raycast(Input::Current().PointerPosition()) != nullptr;
}

void EventSystem::SetFocused(SceneObject* object) {
    if (m_focused == object)
        return;
    // The member changes before the old object hears of it. If that handler moves the focus
    // elsewhere, the test below fails and `object` is not told that it has the focus.
    Send(std::exchange(m_focused, object), &IFocusHandler::OnFocusChanged, false);
    if (m_focused == object)
        Send(m_focused, &IFocusHandler::OnFocusChanged, true);
}

void EventSystem::Handle(const InputEvent& event) {
    if (!m_isEnabled)
        return;
    using enum InputEvent::Kind;
    switch (event.kind) {
        case PointerDown: Press(event.position); break;
        case PointerMove: Move(event.position); break;
        case PointerUp:
            // The last stretch counts too: a jump of 20 units just before the release can still
            // start a drag, and then there is no click.
            Move(event.position);
            Release(true);
            break;
        case PointerCancel: Release(false); break;
        case Wheel:
            Send(NearestWith<IWheelHandler>(GraphicRaycaster::Raycast(event.position)),
                 &IWheelHandler::OnWheel, {event.position, event.wheel, event.position});
            break;
        case KeyDown:
        case KeyRepeat:
        case KeyUp:
        case Text:
        case Composition: Send(m_focused, &IFocusHandler::OnKeyboard, event); break;
    }
}

void EventSystem::Press(Vector2 position) {
    Release(false);
    m_pointer = {.position = position, .pressPosition = position};
    SceneObject* hit = GraphicRaycaster::Raycast(position);
    // The two can differ: on a button inside a scrolling list, the button is pressed and the list
    // grabbed.
    m_pressed = NearestWith<IPressHandler>(hit);
    m_grabbed = NearestWith<IDragHandler>(hit);
    if (m_focused != m_pressed)
        SetFocused(nullptr);
    Send(m_pressed, &IPressHandler::OnPointerDown, m_pointer);
    Send(m_grabbed, &IDragHandler::OnGrab, m_pointer);
}

void EventSystem::Move(Vector2 position) {
    if (position == m_pointer.position)
        return;
    m_pointer.delta = position - std::exchange(m_pointer.position, position);
    // Measured from where the press began: from (100, 100) to (112, 116) is 20 units, so the drag
    // starts.
    if (m_grabbed && !m_isDragging && (position - m_pointer.pressPosition).Length() >= DragThreshold) {
        m_isDragging = true;
        // An outer object that starts to drag takes the press from the inner control, which then
        // gets no click.
        if (m_pressed != m_grabbed)
            Send(std::exchange(m_pressed, nullptr), &IPressHandler::OnPointerUp, m_pointer);
        Send(m_grabbed, &IDragHandler::OnBeginDrag, m_pointer);
    }
    // Tested anew, since a handler above may have switched the event system off and so ended the
    // drag.
    if (m_isDragging)
        Send(m_grabbed, &IDragHandler::OnDrag, m_pointer);
}

void EventSystem::Release(bool mayClick) {
    // Emptied before any call, so a handler that disables the event system finds nothing left to
    // release.
    const Ref<SceneObject> pressed = std::exchange(m_pressed, nullptr);
    const Ref<SceneObject> grabbed = std::exchange(m_grabbed, nullptr);
    const bool wasDragging = std::exchange(m_isDragging, false);

    Send(pressed, &IPressHandler::OnPointerUp, m_pointer);
    if (wasDragging)
        Send(grabbed, &IDragHandler::OnEndDrag, m_pointer);
    else if (mayClick && m_isEnabled && pressed && pressed == PressTargetAt(m_pointer.position))
        Send(pressed, &IPressHandler::OnPointerClick, m_pointer);
}

} // namespace sorrelwick
