/*
 * Keeps the run's modules in a registry that maps each interface to a factory and makes a module
 * on its first request. One list, sorted by priority, drives everything: ticks walk it from the
 * front, shutdown and destruction from the back. Modules that were shut down move to a second
 * list, because the accessors cache references to them. The static functions of `FrameworkBoot`
 * pass their work to the one registry held by `RunState`.
 */
#include "kernel/module/FrameworkBoot.h"

#include "kernel/datanode/DataNodeManager.h"
#include "kernel/event/EventManager.h"
#include "kernel/fsm/FsmManager.h"
#include "kernel/fsm/ProcedureManager.h"
#include "kernel/log/Log.h"
#include "kernel/pool/GameObjectPoolManager.h"
#include "kernel/record/DataRecordManager.h"
#include "kernel/timer/TimeManager.h"
#include "kernel/timer/TimerManager.h"
#include "platform/core/Console.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace sorrelwick {
namespace {

class ModuleRegistry {
public:
    using Factory = SorrelWickFrameworkModule* (*)();

    ModuleRegistry() {
        Register<IEventManager, EventManager>();
        Register<IFsmManager, FsmManager>();
        Register<IProcedureManager, ProcedureManager>();
        Register<IDataRecordManager, DataRecordManager>();
        Register<IDataNodeManager, DataNodeManager>();
        Register<ITimeManager, TimeManager>();
        Register<ITimerManager, TimerManager>();
        Register<IGameObjectPoolManager, GameObjectPoolManager>();
    }

    /// Lowest priority first, so that a destructor still finds the modules it builds on.
    ~ModuleRegistry() {
        // Each entry leaves its list before its module is destroyed at the end of the loop body,
        // so a destructor that looks up another module does not meet its own.
        for (auto* modules : {&m_running, &m_shutDown}) {
            while (!modules->empty()) {
                const Entry last = std::move(modules->back());
                modules->pop_back();
            }
        }
    }

    // A second registration replaces the factory, but a module that is already running stays in
    // use.
    void Register(const std::type_info& interface, Factory factory) { m_factories[interface] = factory; }

    SorrelWickFrameworkModule& Get(const std::type_info& interface) {
        for (const Entry& entry : m_running)
            if (*entry.interface == interface)
                return *entry.module;
        return Create(interface);
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        m_isUpdating = true;
        // The flag must drop before `Shutdown` is called, which would otherwise only postpone
        // itself again.
        const ScopeExit finish([this] {
            m_isUpdating = false;
            if (std::exchange(m_isShutdownDue, false))
                Shutdown();
        });
        // A snapshot, since a tick may ask for a module that does not exist yet.
        m_ticking.clear();
        // Plain pointers are enough: a module made during a tick may shift the entries, but the
        // modules themselves stay where they are, and shutdown waits until the loop is over. A
        // module made now gets its first tick in the next update.
        for (const Entry& entry : m_running)
            if (entry.module->NeedUpdate())
                m_ticking.push_back(entry.module.get());
        for (SorrelWickFrameworkModule* module : m_ticking)
            module->Update(elapseSeconds, realElapseSeconds);
    }

    void Shutdown() {
        if (m_isUpdating) {
            m_isShutdownDue = true;
            return;
        }
        // The search starts afresh each time, because a module's `Shutdown` may request a new
        // module and so move the entries. Such a newcomer is awake and is shut down as well.
        // Clearing `isAwake` before the call keeps a nested `Shutdown` from reaching the same
        // module twice.
        while (Entry* entry = LowestAwake()) {
            entry->isAwake = false;
            Guarded([module = entry->module.get()] { module->Shutdown(); });
        }
        // Until this point a lookup still finds the modules that are already asleep. Afterwards
        // `GetModule` makes a new one, while cached references keep pointing at the old.
        std::ranges::move(m_running, std::back_inserter(m_shutDown));
        m_running.clear();
        ReferencePool::ClearAll();
    }

private:
    struct Entry {
        const std::type_info* interface;
        std::unique_ptr<SorrelWickFrameworkModule> module;
        // False from the moment the module's `Shutdown` is about to run.
        bool isAwake = true;
    };

    template <class Interface, class Module>
    void Register() {
        Register(typeid(Interface), []() -> SorrelWickFrameworkModule* { return new Module(); });
    }

    SorrelWickFrameworkModule& Create(const std::type_info& interface) {
        const auto factory = m_factories.find(interface);
        if (factory == m_factories.end()) {
            const std::string message =
                Format("Can not find framework module type '{0}'.", TypeName(interface).substr(1));
            Log::Error(message);
            throw std::invalid_argument(message);
        }

        // The module is made before its place is sought, since its constructor may request others
        // and change the list. It is not listed yet, so a constructor must not request its own
        // interface.
        Entry entry{&interface, std::unique_ptr<SorrelWickFrameworkModule>(factory->second())};
        // Stops at the first strictly lower priority: a new 0 joining 20, 0, -888 goes between the
        // old 0 and -888.
        const auto firstLower = std::ranges::find_if(m_running, [&](const Entry& other) {
            return other.module->Priority() < entry.module->Priority();
        });
        return *m_running.insert(firstLower, std::move(entry))->module;
    }

    Entry* LowestAwake() {
        // Searches from the back, so among equal priorities the module made last is shut down
        // first.
        const auto found = std::ranges::find(m_running.rbegin(), m_running.rend(), true, &Entry::isAwake);
        return found == m_running.rend() ? nullptr : &*found;
    }

    std::unordered_map<std::type_index, Factory> m_factories;
    /// Highest priority first; equals in the order they were made.
    std::vector<Entry> m_running;
    /// Kept for whoever still holds one.
    std::vector<Entry> m_shutDown;
    std::vector<SorrelWickFrameworkModule*> m_ticking;
    bool m_isUpdating = false;
    bool m_isShutdownDue = false;
};

} // namespace

IEventManager& FrameworkBoot::Event() {
    return Cached<IEventManager>();
}

ITimerManager& FrameworkBoot::Timer() {
    return Cached<ITimerManager>();
}

IDataRecordManager& FrameworkBoot::DataRecord() {
    return Cached<IDataRecordManager>();
}

void FrameworkBoot::Update(float elapseSeconds, float realElapseSeconds) {
    RunState::Get<ModuleRegistry>().Update(elapseSeconds, realElapseSeconds);
}

void FrameworkBoot::Shutdown() {
    RunState::Get<ModuleRegistry>().Shutdown();
}

// The public template casts the result to the interface, so a registered class must derive from
// both bases.
SorrelWickFrameworkModule& FrameworkBoot::GetModule(const std::type_info& interface) {
    return RunState::Get<ModuleRegistry>().Get(interface);
}

void FrameworkBoot::RegisterModule(const std::type_info& interface, Factory factory) {
    RunState::Get<ModuleRegistry>().Register(interface, factory);
}

} // namespace sorrelwick
