/*
 * Keeps the handlers that were added to a dispatcher without its event type. Each entry pairs a
 * key and a handler with the action that undoes the typed subscription, so removal needs no
 * knowledge of the event class. The logging helpers keep a failing handler from stopping the rest
 * of a dispatch.
 */
#include "ui/input/InputDispatcher.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "platform/core/TypeName.h"

#include <algorithm>

namespace sorrelwick {

void IInputDispatcher::AddListener(const std::string& eventKey, const Handler& handler) {
    if (Find(eventKey, handler) != m_untyped.end())
        throw FrameworkException("AddListener Exception: Listener Hash has exist ! eventKey: ->{0}<-",
                                 eventKey);
    m_untyped.push_back({eventKey, handler, Subscribe(eventKey, handler)});
}

void IInputDispatcher::RemoveListener(const std::string& eventKey, const Handler& handler) {
    const auto found = Find(eventKey, handler);
    if (found == m_untyped.end())
        throw FrameworkException("RemoveListener Exception: dont find Listener Hash ! eventKey: ->{0}<-",
                                 eventKey);
    // Called before the erase, which destroys the action along with its entry.
    found->unsubscribe();
    m_untyped.erase(found);
}

void IInputDispatcher::AllEventDispatch(const std::string& eventName, const IInputEventBase& event) const {
    // Only what derives from `std::exception` is held back here; anything else reaches the caller.
    try {
        onAllEventDispatch(eventName, event);
    } catch (const std::exception& failure) {
        Log::Error("AllEventDispatch name: {0} key: {1} Exception:{2}", eventName, event.EventKey(),
                   failure.what());
    }
}

void IInputDispatcher::LogFailure(const IInputEventBase& event, const std::exception& failure) {
    // `typeid` on the reference gives the event's actual class, not the base.
    Log::Error("DispatchSingleEvent Name: {0} key: {1} Exception: {2}", TypeName(typeid(event)),
               event.EventKey(), failure.what());
}

auto IInputDispatcher::Find(const std::string& eventKey, const Handler& handler)
    -> std::vector<UntypedListener>::iterator {
    // The same handler may stand under several keys, so both must match.
    return std::ranges::find_if(m_untyped, [&](const UntypedListener& listener) {
        return listener.eventKey == eventKey && listener.handler == handler;
    });
}

} // namespace sorrelwick
