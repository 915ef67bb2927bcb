#include "ui/input/InputUIEventProxy.h"

#include "platform/widgets/Button.h"
#include "ui/input/DragAcceptor.h"
#include "ui/input/LongPressAcceptor.h"

namespace sorrelwick {

namespace {

template <class Event>
Event Named(const ControlKey& key, Event event = Event()) {
    event.m_name = key.uiName;
    event.m_compName = key.componentName;
    event.m_pram = key.parm;
    return event;
}

template <class Event>
void Send(const Event& event) {
    if (IInputProxyBase::IsActive())
        InputManager::Dispatch(event);
}

template <class Event>
void SendDrag(const ControlKey& key, const PointerEvent& pointer) {
    auto event = Named<Event>(key);
    event.m_dragPosition = pointer.position;
    event.m_delta = pointer.delta;
    Send(event);
}

/// While the registration is active, the control's signal calls `dispatch`.
template <class Event, class Dispatch, class... Args>
InputRegistration Connect(const Component& control, Signal<Args...>& signal, Dispatch dispatch,
                          const ControlKey& key, InputEventHandle<Event> handler) {
    const ActionOf<Args...> relay = [key, dispatch](Args... args) { dispatch(key, args...); };
    const auto connect = [&signal, relay](bool isOn) { isOn ? signal.Add(relay) : signal.Remove(relay); };
    return std::make_unique<InputEventRegisterInfoOf<Event>>(Named<Event>(key).EventKey(), std::move(handler),
                                                             ActionOf<bool>(&control, connect));
}

template <class Event>
InputRegistration Listen(const ControlKey& key, InputEventHandle<Event> handler, Event like = Event()) {
    auto registration =
        std::make_unique<InputEventRegisterInfoOf<Event>>(Named(key, like).EventKey(), std::move(handler));
    registration->AddListener();
    return registration;
}

} // namespace

InputRegistration InputUIEventProxy::GetOnClickListener(Button& button, const ControlKey& key,
                                                        InputEventHandle<InputUIOnClickEvent> handler) {
    return Connect(button, button.clicked, &DispatchOnClickEvent, key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetLongPressListener(LongPressAcceptor& acceptor, const ControlKey& key,
                                                          InputEventHandle<InputUILongPressEvent> handler) {
    return Connect(acceptor, acceptor.onLongPress, &DispatchLongPressEvent, key, std::move(handler));
}

InputRegistration
InputUIEventProxy::GetOnBeginDragListener(DragAcceptor& acceptor, const ControlKey& key,
                                          InputEventHandle<InputUIOnBeginDragEvent> handler) {
    return Connect(acceptor, acceptor.onBeginDrag, &DispatchBeginDragEvent, key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetOnDragListener(DragAcceptor& acceptor, const ControlKey& key,
                                                       InputEventHandle<InputUIOnDragEvent> handler) {
    return Connect(acceptor, acceptor.onDrag, &DispatchDragEvent, key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetOnEndDragListener(DragAcceptor& acceptor, const ControlKey& key,
                                                          InputEventHandle<InputUIOnEndDragEvent> handler) {
    return Connect(acceptor, acceptor.onEndDrag, &DispatchEndDragEvent, key, std::move(handler));
}

InputRegistration
InputUIEventProxy::GetOnBeginDragListener(const ControlKey& key,
                                          InputEventHandle<InputUIOnBeginDragEvent> handler) {
    return Listen(key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetOnDragListener(const ControlKey& key,
                                                       InputEventHandle<InputUIOnDragEvent> handler) {
    return Listen(key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetOnEndDragListener(const ControlKey& key,
                                                          InputEventHandle<InputUIOnEndDragEvent> handler) {
    return Listen(key, std::move(handler));
}

InputRegistration InputUIEventProxy::GetOnMouseListener(const ControlKey& key, bool isDown,
                                                        InputEventHandle<InputUIOnMouseEvent> handler) {
    return Listen(key, std::move(handler), InputUIOnMouseEvent(isDown));
}

InputRegistration InputUIEventProxy::GetOnScrollListener(const ControlKey& key,
                                                         InputEventHandle<InputUIOnScrollEvent> handler) {
    return Listen(key, std::move(handler));
}

void InputUIEventProxy::DispatchOnClickEvent(const ControlKey& key) {
    Send(Named<InputUIOnClickEvent>(key));
}

void InputUIEventProxy::DispatchLongPressEvent(const ControlKey& key, InputUIEventType type) {
    auto event = Named<InputUILongPressEvent>(key);
    event.m_type = type;
    event.SetEventKey(InputUILongPressEvent::GetEventKey(key.uiName, key.componentName, key.parm));
    Send(event);
}

void InputUIEventProxy::DispatchScrollEvent(const ControlKey& key, Vector2 position) {
    Send(GetOnScrollEvent(key, position));
}

void InputUIEventProxy::DispatchBeginDragEvent(const ControlKey& key, const PointerEvent& pointer) {
    SendDrag<InputUIOnBeginDragEvent>(key, pointer);
}

void InputUIEventProxy::DispatchDragEvent(const ControlKey& key, const PointerEvent& pointer) {
    SendDrag<InputUIOnDragEvent>(key, pointer);
}

void InputUIEventProxy::DispatchEndDragEvent(const ControlKey& key, const PointerEvent& pointer) {
    SendDrag<InputUIOnEndDragEvent>(key, pointer);
}

void InputUIEventProxy::DispatchMouseEvent(const ControlKey& key, bool isDown) {
    Send(Named(key, InputUIOnMouseEvent(isDown)));
}

InputUIOnScrollEvent InputUIEventProxy::GetOnScrollEvent(const ControlKey& key, Vector2 position) {
    return Named(key, InputUIOnScrollEvent({}, {}, position));
}

} // namespace sorrelwick
