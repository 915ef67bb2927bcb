#pragma once

#include "platform/core/RunState.h"
#include "platform/loop/Application.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>

namespace sorrelwick {

/// Owns every scene object and runs the hooks of their components, in the order these were enabled.
class SceneGraph {
public:
    static SceneGraph& Current() { return RunState::Get<SceneGraph>(); }
    ~SceneGraph();

    const std::vector<SceneObject*>& Roots() const { return m_roots; }

    /// The first T on an active object.
    template <class T>
    T* FindComponent() const {
        for (const SceneObject* root : m_roots)
            if (T* component = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr)
                return component;
        return nullptr;
    }

    /// The scene that new roots join. A run starts in "Boot".
    const std::string& ActiveScene() const { return m_activeScene; }
    void SetActiveScene(std::string name) { m_activeScene = std::move(name); }
    /// Destroys the roots of a scene at once.
    void DestroyScene(std::string_view name);

    /// Grows whenever something may look different: a pose, the hierarchy, an active or enabled flag, or
    /// whatever a widget reports through `MarkChanged`. While it stands still there is nothing to redraw.
    std::uint64_t Revision() const { return m_revision; }
    void MarkChanged() { ++m_revision; }

private:
    friend class Application;
    friend class Component;
    friend class RunState;
    friend class SceneObject;

    SceneGraph() = default;

    void RunPhase(Phase phase);
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool isFocused);
    void NotifyQuit();
    void DestroyEverything();

    void AddRunning(Component& component);
    void RemoveRunning(Component& component);
    template <class Hook>
    void ForEachRunning(Hook hook);
    void StartNewComponents();
    void Sweep();

    std::vector<SceneObject*> m_roots;
    std::string m_activeScene = "Boot";
    std::uint64_t m_revision = 0;

    /// Enabled components on active objects, with gaps until the next sweep.
    std::vector<Component*> m_running;
    bool m_hasGaps = false;
    bool m_hasUnstarted = false;

    /// To be destroyed at the end of the frame.
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    /// Destroyed, and to be freed at the end of the frame.
    std::vector<SceneObject*> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

} // namespace sorrelwick
