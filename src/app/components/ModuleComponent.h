#pragma once

#include "app/components/ComponentBoot.h"
#include "kernel/log/Log.h"
#include "kernel/module/FrameworkBoot.h"
#include "kernel/singleton/Singleton.h"

#include <stdexcept>

namespace sorrelwick {

namespace detail {
void ReportDirtySingleton();
void ReportMissingModule(LogLevel level, std::string_view moduleName);
[[noreturn]] void ThrowMissingModule(std::string_view moduleName);
} // namespace detail

/// An app component in front of one module. It declares only what it adds; `->` reaches the module's own
/// operations. `Self` gives the `ModuleName` for the log.
template <class Self, class Interface, LogLevel MissingModuleLevel = LogLevel::Error>
class ModuleComponent : public FrameworkComponent {
public:
    /// Builds the one instance. That is for the start-up object to do: a later call is reported as fatal, and
    /// answers null.
    static Self* LockSingleton() {
        const detail::SingletonLock lock;
        if (RunState::Find<Self>()) {
            detail::ReportDirtySingleton();
            return nullptr;
        }
        Self& component = RunState::Install<Self>(std::make_unique<Self>());
        component.Awake();
        return &component;
    }

    /// The one instance. Code that runs without a start-up object has it built on first use.
    static Self& Current() {
        Self* component = RunState::Find<Self>();
        return component ? *component : *LockSingleton();
    }

    /// Throws when the framework has no such module.
    Interface& Module() const {
        if (!m_module)
            detail::ThrowMissingModule(Self::ModuleName);
        return *m_module;
    }
    Interface* operator->() const { return &Module(); }

    void Awake() final {
        FrameworkComponent::Awake();
        try {
            m_module = &FrameworkBoot::GetModule<Interface>();
        } catch (const std::invalid_argument&) {
            return detail::ReportMissingModule(MissingModuleLevel, Self::ModuleName);
        }
        OnModuleReady();
    }
    void OnSingletonInit() { Awake(); }

protected:
    virtual void OnModuleReady() {}

private:
    Interface* m_module = nullptr;
};

} // namespace sorrelwick
