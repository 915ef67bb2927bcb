#pragma once

#include "platform/core/TypeName.h"
#include "ui/input/InputDispatcher.h"

namespace sorrelwick {

/// The bus between controls and their handlers: one dispatcher for each class of event, made on first use and
/// named after the class.
class InputManager {
public:
    /// Starts asking the creators of operation events, once in every frame.
    static void Init();

    template <class Event>
    static void Dispatch(const Event& event) {
        GetDispatcher<Event>();
        Dispatch(NameOf<Event>(), event);
    }

    template <class Event>
    static void AddListener(const std::string& eventKey, const InputEventHandle<Event>& handler) {
        GetDispatcher<Event>().AddListener(eventKey, handler);
    }
    template <class Event>
    static void RemoveListener(const std::string& eventKey, const InputEventHandle<Event>& handler) {
        GetDispatcher<Event>().RemoveListener(eventKey, handler);
    }

    /// For events whose key is the name of their class.
    template <class Event>
    static void AddListener(const InputEventHandle<Event>& handler) {
        AddListener<Event>(NameOf<Event>(), handler);
    }
    template <class Event>
    static void RemoveListener(const InputEventHandle<Event>& handler) {
        RemoveListener<Event>(NameOf<Event>(), handler);
    }

    /// For every event of a class, whatever its key.
    template <class Event>
    static void AddAllEventListener(const InputEventHandle<Event>& handler) {
        GetDispatcher<Event>().onEventDispatch += handler;
    }
    template <class Event>
    static void RemoveAllEventListener(const InputEventHandle<Event>& handler) {
        GetDispatcher<Event>().onEventDispatch -= handler;
    }

    template <class Event>
    static InputDispatcher<Event>& GetDispatcher() {
        return static_cast<InputDispatcher<Event>&>(GetOrMake(NameOf<Event>(), &Make<Event>));
    }
    template <class Event>
    static InputDispatcher<Event>& LoadDispatcher() {
        return GetDispatcher<Event>();
    }
    /// Its listeners go with it.
    template <class Event>
    static void RemoveDispatcher() {
        RemoveDispatcher(NameOf<Event>());
    }
    template <class Event>
    static void UnLoadDispatcher() {
        RemoveDispatcher<Event>();
    }

    /// The same by the name of the class. A class other than the controls' events must have been loaded by
    /// type.
    static void Dispatch(const std::string& name, const IInputEventBase& event);
    static void AddListener(const std::string& name, const std::string& eventKey,
                            const IInputDispatcher::Handler& handler);
    static void RemoveListener(const std::string& name, const std::string& eventKey,
                               const IInputDispatcher::Handler& handler);
    static void AddAllEventListener(const std::string& name, InputEventCallBack callBack);
    static void RemoveAllEventListener(const std::string& name, const InputEventCallBack& callBack);
    static IInputDispatcher& GetDispatcher(const std::string& name);
    /// Throws for a name that is unknown or loaded already.
    static IInputDispatcher& LoadDispatcher(const std::string& name);
    static void RemoveDispatcher(const std::string& name);

    /// Hears the events of the dispatchers that are made after it was set.
    static InputEventCallBack& OnEveryEventDispatch();

private:
    using Factory = IInputDispatcher* (*)();

    template <class Event>
    static IInputDispatcher* Make() {
        return new InputDispatcher<Event>;
    }
    template <class Event>
    static const std::string& NameOf() {
        static const std::string name = TypeName<Event>();
        return name;
    }
    template <class... Events>
    static Factory FactoryAmong(const std::string& name);
    static IInputDispatcher& GetOrMake(const std::string& name, Factory make);
};

} // namespace sorrelwick
