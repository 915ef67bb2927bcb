#pragma once

#include "kernel/event/EventArgs.h"
#include "kernel/singleton/Singleton.h"
#include "platform/core/Signal.h"

namespace sorrelwick {

/// The main-thread relay: it repeats the frame loop's notices for plain objects, and runs what other threads
/// hand to the main thread.
class UniUpdater final : public Singleton<UniUpdater> {
public:
    UniUpdater();
    ~UniUpdater() override;

    /// Any thread may call this. Actions run in order after the next `Uni_Update`; if one throws, those
    /// behind it wait one more frame.
    void ExecuteUpdateAction(Action action);

    Signal<const UpdateEventArgs&> Uni_FixedUpdate;
    Signal<const UpdateEventArgs&> Uni_Update;
    Signal<const UpdateEventArgs&> Uni_LateUpdate;
    Signal<> Uni_OnGUI;
    Signal<> Uni_OnDrawGizmos;
    Signal<const BoolEventArgs&> Uni_OnApplicationPause;
    Signal<const BoolEventArgs&> Uni_OnApplicationFocus;
    Signal<> Uni_OnApplicationQuit;

    /// For the start-up object, which forwards its own hooks.
    void FixedUpdate(float elapseSeconds, float realElapseSeconds);
    void Update(float elapseSeconds, float realElapseSeconds);
    void LateUpdate(float elapseSeconds, float realElapseSeconds);
    void OnGUI() { Uni_OnGUI(); }
    void OnDrawGizmos() { Uni_OnDrawGizmos(); }
    void OnApplicationPause(bool pauseStatus) { Uni_OnApplicationPause({pauseStatus}); }
    void OnApplicationFocus(bool focusStatus) { Uni_OnApplicationFocus({focusStatus}); }
    void OnApplicationQuit() { Uni_OnApplicationQuit(); }

private:
    class ActionQueue;

    std::unique_ptr<ActionQueue> m_actions;
};

} // namespace sorrelwick
