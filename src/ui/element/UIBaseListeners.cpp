/*
 * Connects an element's widgets and numbered events to handlers and disconnects them again. Input
 * listeners are built by InputUIEventProxy under a key made of the element's key, the component
 * name and parm, and end in Keep, which starts and stores them. Event listeners go to the event
 * manager and are noted in the state too, so that RemoveAllListener can undo both kinds in one go.
 */
#include "kernel/FrameworkException.h"
#include "kernel/event/IEventManager.h"
#include "kernel/log/Log.h"
#include "platform/widgets/Button.h"
#include "ui/element/UIBaseState.h"
#include "ui/input/InputUIEventProxy.h"

#include <algorithm>

namespace sorrelwick {

void UIBase::AddOnClickListener(std::string_view buttonName, ClickHandler handler, std::string_view parm) {
    AddOnClickListenerByCreate(GetButton(buttonName), buttonName, std::move(handler), parm);
}

// The button's own name goes into the key, so RemoveOnClickListener must be given that name.
void UIBase::AddOnClickListener(Button& button, ClickHandler handler, std::string_view parm) {
    AddOnClickListenerByCreate(button, button.Name(), std::move(handler), parm);
}

// compName is used only for the key and need not be the button's name, but removal must give the
// same one.
void UIBase::AddOnClickListenerByCreate(Button& button, std::string_view compName, ClickHandler handler,
                                        std::string_view parm) {
    Keep(InputUIEventProxy::GetOnClickListener(button, KeyOf(compName, parm), std::move(handler)));
}

void UIBase::AddLongPressListener(std::string_view name, InputEventHandle<InputUILongPressEvent> handler,
                                  std::string_view parm) {
    Keep(InputUIEventProxy::GetLongPressListener(GetLongPressComp(name), KeyOf(name, parm),
                                                 std::move(handler)));
}

void UIBase::AddBeginDragListener(std::string_view name, InputEventHandle<InputUIOnBeginDragEvent> handler,
                                  std::string_view parm) {
    Keep(InputUIEventProxy::GetOnBeginDragListener(GetDragComp(name), KeyOf(name, parm), std::move(handler)));
}

void UIBase::AddEndDragListener(std::string_view name, InputEventHandle<InputUIOnEndDragEvent> handler,
                                std::string_view parm) {
    Keep(InputUIEventProxy::GetOnEndDragListener(GetDragComp(name), KeyOf(name, parm), std::move(handler)));
}

ControlKey UIBase::KeyOf(std::string_view compName, std::string_view parm) const {
    return {UIEventKey(), std::string(compName), std::string(parm)};
}

void UIBase::Keep(InputRegistration registration) {
    // Started before it is stored, so if AddListener throws, nothing is added to the list.
    registration->AddListener();
    m_state->registrations.push_back(std::move(registration));
    // With a live listener in the list, a removal that finds no match counts as an error again.
    m_state->wereListenersRemoved = false;
}

// Key and handler must both match, so one component can carry several handlers. The cast checks
// the event type first, since only then can callBack be compared with handler. One entry goes per
// call, so a listener added twice needs two removals.
template <class Event>
void UIBase::RemoveListener(std::string_view kind, std::string_view compName, std::string_view parm,
                            const InputEventHandle<Event>& handler) {
    const std::string key = Event::GetEventKey(UIEventKey(), compName, parm);
    auto& registrations = m_state->registrations;
    const auto found = std::ranges::find_if(registrations, [&](const InputRegistration& registration) {
        const auto* typed = dynamic_cast<const InputEventRegisterInfoOf<Event>*>(registration.get());
        return typed && typed->eventKey == key && typed->callBack == handler;
    });
    // After RemoveAllListener the list is empty, so removing a single listener late is let pass
    // until Keep stores a new one. At other times a miss throws.
    if (found != registrations.end())
        registrations.erase(found);
    else if (!m_state->wereListenersRemoved)
        throw FrameworkException("Get{0}RegisterInfo Exception not find RegisterInfo by {1} parm {2}", kind,
                                 compName, parm);
}

void UIBase::RemoveOnClickListener(std::string_view buttonName, const ClickHandler& handler,
                                   std::string_view parm) {
    RemoveListener("Click", buttonName, parm, handler);
}

void UIBase::RemoveLongPressListener(std::string_view name,
                                     const InputEventHandle<InputUILongPressEvent>& handler,
                                     std::string_view parm) {
    RemoveListener("LongPress", name, parm, handler);
}

bool UIBase::GetRegister(std::string_view eventKey) const {
    return std::ranges::count(m_state->registrations, eventKey, &InputEventRegisterInfo::eventKey) == 0;
}

// The test goes by id alone: a second handler for the same id is logged as an error, but is still
// stored.
void UIBase::AddEventListener(int eventId, const EventHandler& handler) {
    if (m_state->eventListeners.contains(eventId))
        Log::Error("重复的事件handler");
    // A handler the manager already has is not subscribed again, yet it is noted below all the
    // same, so RemoveAllListener will take it off.
    if (!EventMgr().Check(eventId, handler))
        EventMgr().Subscribe(eventId, handler);
    m_state->eventListeners.emplace(eventId, handler);
}

void UIBase::RemoveAllListener() {
    // The Check keeps a handler that was noted twice from being unsubscribed twice.
    for (const auto& [eventId, handler] : std::exchange(m_state->eventListeners, {}))
        if (EventMgr().Check(eventId, handler))
            EventMgr().Unsubscribe(eventId, handler);
    m_state->registrations.clear();
    m_state->wereListenersRemoved = true;
}

} // namespace sorrelwick
