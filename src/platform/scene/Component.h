#pragma once

#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"

#include <string>

namespace sorrelwick {

class Properties;
class RectTransform;
class SceneObject;

/// A piece of behaviour on a scene object, which owns it. Make one with `SceneObject::AddComponent` and hold
/// it by `Ref`. Every hook runs inside the error boundary.
class Component : public Trackable {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not available in the constructor: use `Awake`.
    SceneObject& Object() const { return *m_object; }
    RectTransform& Transform() const;
    /// The name of the object.
    const std::string& Name() const;

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return m_isRunning; }

    /// Runs the first step at once. The routine ends when the object is deactivated or this component is
    /// destroyed; on an inactive object it is refused with an error line.
    RoutineId StartRoutine(Routine routine);

    /// Removes the component at the end of the frame.
    void Destroy();
    /// Removes it now. Its memory lasts to the end of the frame, so it may do this to itself.
    void DestroyImmediate();

    /// Reads the component's entry in a template, when the whole copy exists and before anything in it wakes.
    virtual void Configure(const Properties&) {}

protected:
    Component() = default;

    /// Once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Handles to it are still good here.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*isFocused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` the flags now call for.
    void CatchUp();
    void Retire();

    SceneObject* m_object = nullptr;
    std::size_t m_runningIndex = 0;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isStarted = false;
    bool m_isRunning = false;
    bool m_isRetired = false;
};

} // namespace sorrelwick
