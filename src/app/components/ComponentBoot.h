#pragma once

#include "platform/core/Ref.h"

#include <string_view>
#include <typeinfo>

namespace sorrelwick {

/// Base of the app components: plain objects that stand between the game and a framework module.
class FrameworkComponent : public Trackable {
public:
    virtual ~FrameworkComponent() = default;

    /// Registers the component. An override calls this first.
    virtual void Awake();
};

enum class ShutdownType { None, Restart, Quit };

/// The registry of the app components, and the way out of the application.
class ComponentBoot {
public:
    /// Logs an error for null, and for a second component of a class.
    static void RegisterComponent(FrameworkComponent* component);

    /// By the exact class, or by its name, short or full ("Sorrelwick.App.EventComponent"). Null if none.
    static FrameworkComponent* GetComponent(const std::type_info& type);
    static FrameworkComponent* GetComponent(std::string_view typeName);
    template <class T>
    static T* GetComponent() {
        return static_cast<T*>(GetComponent(typeid(T)));
    }

    /// Ends the start-up object with the frame, so any callback may call this. `Quit` saves first. `Restart`
    /// loads the first scene again, but the components are built only once in a run.
    static void Shutdown(ShutdownType shutdownType);
};

} // namespace sorrelwick
