#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "platform/core/RunState.h"

namespace sorrelwick {

class IDataRecordManager;
class IEventManager;
class ITableConfigManager;
class ITimerManager;

/// The registry of modules: each is made on its first request and kept in priority order.
class FrameworkBoot {
public:
    /// Throws for an interface that has not been registered.
    template <class Interface>
    static Interface& GetModule() {
        static_assert(std::is_abstract_v<Interface>, "You must get module by interface.");
        return dynamic_cast<Interface&>(GetModule(typeid(Interface)));
    }

    /// Names the class that serves an interface. The kernel's own modules are known from the start.
    template <class Interface, std::derived_from<Interface> Module>
    static void RegisterModule() {
        RegisterModule(typeid(Interface), []() -> SorrelWickFrameworkModule* { return new Module(); });
    }

    /// The modules in everyday use. These go on answering the same module after `Shutdown`.
    static IEventManager& Event();
    static ITimerManager& Timer();
    static IDataRecordManager& DataRecord();
    /// A template only because the interface belongs to a higher layer.
    template <class Interface = ITableConfigManager>
    static Interface& TableConfig() {
        return Cached<Interface>();
    }

    static void Update(float elapseSeconds, float realElapseSeconds);

    /// Shuts the modules down, lowest priority first, and forgets them. Called from inside `Update`, it takes
    /// effect when that returns.
    static void Shutdown();

private:
    using Factory = SorrelWickFrameworkModule* (*)();

    template <class Interface>
    struct Cache {
        Interface& module = GetModule<Interface>();
    };

    template <class Interface>
    static Interface& Cached() {
        return RunState::Get<Cache<Interface>>().module;
    }

    static SorrelWickFrameworkModule& GetModule(const std::type_info& interface);
    static void RegisterModule(const std::type_info& interface, Factory factory);
};

} // namespace sorrelwick
