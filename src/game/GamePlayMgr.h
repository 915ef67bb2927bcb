#pragma once

#include "kernel/singleton/Singleton.h"

namespace sorrelwick {

class SceneObject;

/// Owns the game's state machine, which puts the login before the quiz.
class GamePlayMgr final : public Singleton<GamePlayMgr> {
public:
    /// Makes the machine and starts it in `ProcedureLogin`. Call it once in a run.
    void GameProcedureBoot();
    /// From the boot on, a picture fills the waits for the server. The quiz takes it down when it appears.
    void RemoveBackdrop();

    /// Called as the app enters and leaves play. The quiz runs on clicks and timers, and needs no event.
    void SubscribeGameplayEvents() {}
    void UnsubscribeGameplayEvents() {}

private:
    Ref<SceneObject> m_backdrop;
};

} // namespace sorrelwick
