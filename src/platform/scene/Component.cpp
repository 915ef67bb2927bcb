/*
 * Turns changes of a component's flags into calls of its hooks. Enabling, object activity and
 * destruction all lead to `CatchUp`, which compares the wanted state with the recorded one and
 * runs a hook only where they differ. `Retire` is the one-way last step: it ends the running state
 * first, then calls `OnDestroy`.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneGraph.h"

#include <algorithm>

namespace sorrelwick {

RectTransform& Component::Transform() const {
    return m_object->Transform();
}

const std::string& Component::Name() const {
    return m_object->Name();
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    CatchUp();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (m_object->IsActiveInHierarchy())
        return Routines::Start(*this, std::move(routine));
    Console::Error("A routine cannot start on the inactive object " + m_object->Path() + ".");
    return {};
}

void Component::Destroy() {
    SceneGraph::Current().m_doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate() {
    if (m_isRetired)
        return;
    Retire();
    EndLife();
    auto& siblings = m_object->m_components;
    // Looked up only after the hooks have run, since they may add or remove siblings and so shift
    // the position.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    SceneGraph::Current().m_deadComponents.push_back(std::move(*self));
    siblings.erase(self);
}

void Component::CatchUp() {
    const auto isPresent = [this] { return m_object && m_object->IsActiveInHierarchy() && !m_isRetired; };
    if (!isPresent())
        Routines::StopAll(*this);
    else if (!std::exchange(m_isAwake, true))
        Guarded([this] { Awake(); });

    // Asked again because `Awake` may have disabled the component, deactivated its object or
    // destroyed it.
    const bool shouldRun = m_isEnabled && isPresent();
    // The new state is stored before the hook runs, so a hook that calls `SetEnabled` is compared
    // against it.
    if (std::exchange(m_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        SceneGraph::Current().AddRunning(*this);
        Guarded([this] { OnEnable(); });
    } else {
        SceneGraph::Current().RemoveRunning(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(m_isRetired, true))
        return;
    CatchUp();
    if (m_isAwake)
        Guarded([this] { OnDestroy(); });
}

} // namespace sorrelwick
