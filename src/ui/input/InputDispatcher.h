#pragma once

#include "platform/core/Signal.h"
#include "ui/input/InputEvents.h"

#include <map>
#include <typeinfo>

namespace sorrelwick {

/// Delivers the events of one class, for callers that know the class only by name.
class IInputDispatcher {
public:
    using Handler = InputEventHandle<IInputEventBase>;

    virtual ~IInputDispatcher() = default;

    /// Throws when the key has that handler already.
    void AddListener(const std::string& eventKey, const Handler& handler);
    /// Throws when the key does not have that handler.
    void RemoveListener(const std::string& eventKey, const Handler& handler);

    /// Calls the handlers of the event's key, then those of its class, then `onAllEventDispatch`. What one of
    /// the three throws is logged, and the next still runs. Throws for an event of another class.
    virtual void Dispatch(const IInputEventBase& event) = 0;
    void AllEventDispatch(const std::string& eventName, const IInputEventBase& event) const;

    Signal<const std::string&, const IInputEventBase&> onAllEventDispatch;

protected:
    static void LogFailure(const IInputEventBase& event, const std::exception& failure);

private:
    /// Adds a handler under a key, and returns what removes it again.
    virtual Action Subscribe(const std::string& eventKey, const Handler& handler) = 0;

    struct UntypedListener {
        std::string eventKey;
        Handler handler;
        Action unsubscribe;
    };

    std::vector<UntypedListener>::iterator Find(const std::string& eventKey, const Handler& handler);

    std::vector<UntypedListener> m_untyped;
};

template <class Event>
class InputDispatcher final : public IInputDispatcher {
public:
    void AddListener(const std::string& eventKey, const ActionOf<const Event&>& handler) {
        m_listeners[eventKey] += handler;
    }

    void RemoveListener(const std::string& eventKey, const ActionOf<const Event&>& handler) {
        const auto found = m_listeners.find(eventKey);
        if (found == m_listeners.end())
            return;
        found->second -= handler;
        if (found->second.IsEmpty())
            m_listeners.erase(found);
    }

    void Dispatch(const IInputEventBase& untyped) override {
        const auto& event = dynamic_cast<const Event&>(untyped);
        if (const auto found = m_listeners.find(event.EventKey()); found != m_listeners.end())
            Raise(found->second, event);
        Raise(onEventDispatch, event);
        AllEventDispatch(event.EventKey(), event);
    }

    /// For every event of this class, whatever its key.
    Signal<const Event&> onEventDispatch;

private:
    static void Raise(const Signal<const Event&>& handlers, const Event& event) {
        try {
            handlers(event);
        } catch (const std::exception& failure) {
            LogFailure(event, failure);
        }
    }

    Action Subscribe(const std::string& eventKey, const Handler& handler) override {
        const ActionOf<const Event&> typed = [handler](const Event& event) { handler(event); };
        AddListener(eventKey, typed);
        // The dispatcher keeps the action itself, which therefore cannot outlive it.
        return [this, eventKey, typed] { RemoveListener(eventKey, typed); };
    }

    std::map<std::string, Signal<const Event&>> m_listeners;
};

} // namespace sorrelwick
