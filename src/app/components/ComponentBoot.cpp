/*
 * Keeps one list of the run's app components, which Awake fills and the lookups search by class or
 * name. Shutdown ends the start-up object, empties the list and then quits, reloads the first
 * scene or does neither.
 */
#include "app/components/ComponentBoot.h"

#include "app/AppBoot.h"
#include "app/Launch.h"
#include "kernel/log/Log.h"
#include "platform/loop/Application.h"

namespace sorrelwick {
namespace {

struct Registry {
    std::vector<Ref<FrameworkComponent>> components;
};

std::vector<Ref<FrameworkComponent>>& Components() {
    return RunState::Get<Registry>().components;
}

// Compares the dynamic class of each component and returns the first match. Entries whose Ref
// gives null are passed over.
template <class Predicate>
FrameworkComponent* FindByClass(Predicate matches) {
    for (const Ref<FrameworkComponent>& entry : Components())
        if (FrameworkComponent* component = entry.Get(); component && matches(typeid(*component)))
            return component;
    return nullptr;
}

std::string FullName(const std::type_info& type) {
    return "Sorrelwick.App." + TypeName(type);
}

} // namespace

void FrameworkComponent::Awake() {
    ComponentBoot::RegisterComponent(this);
}

void ComponentBoot::RegisterComponent(FrameworkComponent* component) {
    if (!component)
        Log::Error("Framework component is invalid.");
    else if (GetComponent(typeid(*component)))
        Log::Error("Framework component type '{0}' is already exist.", FullName(typeid(*component)));
    else
        Components().emplace_back(component);
}

FrameworkComponent* ComponentBoot::GetComponent(const std::type_info& type) {
    return FindByClass([&](const std::type_info& other) { return other == type; });
}

FrameworkComponent* ComponentBoot::GetComponent(std::string_view typeName) {
    // Both "EventComponent" and "Sorrelwick.App.EventComponent" find the same component; case
    // matters.
    return FindByClass(
        [&](const std::type_info& type) { return TypeName(type) == typeName || FullName(type) == typeName; });
}

void ComponentBoot::Shutdown(ShutdownType shutdownType) {
    if (AppBoot* boot = AppBoot::Existing())
        boot->Shutdown();
    // This drops only the references. Components made by LockSingleton belong to RunState.
    Components().clear();

    if (shutdownType == ShutdownType::Quit)
        Application::Current().Quit();
    else if (shutdownType == ShutdownType::Restart)
        Application::Post(&LoadFirstScene);
}

} // namespace sorrelwick
