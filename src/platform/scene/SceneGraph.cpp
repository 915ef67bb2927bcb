/*
 * Drives the hooks of running components and carries out destruction in two stages. Enabled
 * components are appended to one list, which the phases and notifications walk by index.
 * Destruction runs the hooks and unlinks at once, while the memory waits in the dead lists until
 * `Sweep` frees it. `Sweep` also closes the gaps in the running list.
 */
#include "platform/scene/SceneGraph.h"

namespace sorrelwick {

SceneGraph::~SceneGraph() {
    DestroyEverything();
}

void SceneGraph::DestroyScene(std::string_view name) {
    // Walks a copy, because destroying a root erases it from `m_roots`. A root that an earlier
    // hook already destroyed ignores the second call.
    for (SceneObject* root : std::vector(m_roots))
        if (root->SceneName() == name)
            root->DestroyImmediate();
}

void SceneGraph::DestroyEverything() {
    // Newest first: what was made early tends to be what the rest still needs while it goes.
    Sweep();
    while (!m_roots.empty()) {
        m_roots.back()->DestroyImmediate();
        Sweep();
    }
}

template <class Hook>
void SceneGraph::ForEachRunning(Hook hook) {
    // Components that a hook enables are appended, and wait for the next pass.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = m_running[i])
            Guarded([&] { hook(*component); });
}

void SceneGraph::RunPhase(Phase phase) {
    const auto run = [this](void (Component::*hook)()) {
        // Done before each phase, so `Start` precedes the first update hook, whichever phase that
        // is.
        StartNewComponents();
        ForEachRunning([hook](Component& component) { (component.*hook)(); });
    };
    switch (phase) {
        case Phase::FixedUpdate: return run(&Component::FixedUpdate);
        case Phase::Update: return run(&Component::Update);
        case Phase::LateUpdate: return run(&Component::LateUpdate);
        case Phase::Gui: return run(&Component::OnGUI);
        default: return;
    }
}

void SceneGraph::StartNewComponents() {
    // The flag is cleared before the pass, so a `Start` that enables a new component sets it
    // again. That component lies beyond the current pass's count and is started by the next one.
    while (std::exchange(m_hasUnstarted, false)) {
        ForEachRunning([](Component& component) {
            if (!std::exchange(component.m_isStarted, true))
                component.Start();
        });
    }
}

void SceneGraph::NotifyPause(bool isPaused) {
    ForEachRunning([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void SceneGraph::NotifyFocus(bool isFocused) {
    ForEachRunning([=](Component& component) { component.OnApplicationFocus(isFocused); });
}

void SceneGraph::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void SceneGraph::AddRunning(Component& component) {
    component.m_runningIndex = m_running.size();
    m_running.push_back(&component);
    m_hasUnstarted |= !component.m_isStarted;
    MarkChanged();
}

void SceneGraph::RemoveRunning(Component& component) {
    // The slot is emptied, not erased, so that a walk in progress and the indices of the other
    // components stay valid.
    m_running[component.m_runningIndex] = nullptr;
    m_hasGaps = true;
    MarkChanged();
}

void SceneGraph::Sweep() {
    const auto destroyAll = [](auto& doomed) {
        // Takes the list away before walking it, so that hooks can queue more without disturbing
        // the loop. A handle is empty if its target has been destroyed since it was queued.
        for (const auto& victim : std::exchange(doomed, {}))
            if (victim)
                victim->DestroyImmediate();
    };
    // Hooks and destructors may doom or destroy more.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty() || !m_deadComponents.empty() ||
           !m_deadObjects.empty()) {
        destroyAll(m_doomedComponents);
        destroyAll(m_doomedObjects);
        std::exchange(m_deadComponents, {});
        for (SceneObject* object : std::exchange(m_deadObjects, {}))
            delete object;
    }

    if (std::exchange(m_hasGaps, false)) {
        std::erase(m_running, nullptr);
        // Closing gaps moves the later entries: in [A, null, C], C goes from index 2 to 1, and
        // `RemoveRunning` relies on that number.
        for (std::size_t i = 0; i < m_running.size(); ++i)
            m_running[i]->m_runningIndex = i;
    }
}

} // namespace sorrelwick
