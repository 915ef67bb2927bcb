#pragma once

#include "game/GamePlayMgr.h"
#include "kernel/fsm/Fsm.h"

namespace sorrelwick {

using GameFsm = Fsm<GamePlayMgr>;

/// Base of the states of the game's machine.
class GameProcedureBase : public FsmState<GamePlayMgr> {};

/// Starts the quiz, and is never left.
class GameProcedureLaunch final : public GameProcedureBase {
private:
    void OnEnter(GameFsm&) override;
};

/// The states of a game with levels. The machine has them, but the quiz enters none.
class GameProcedureLevelLoading final : public GameProcedureBase {};
class GameProcedureLevelStart final : public GameProcedureBase {};
class GameProcedureLevelRunning final : public GameProcedureBase {};
class GameProcedureLevelEnd final : public GameProcedureBase {};
class GameProcedurePause final : public GameProcedureBase {};
class GameProcedureShutDown final : public GameProcedureBase {};

} // namespace sorrelwick
