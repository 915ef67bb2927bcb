#include "game/GamePlayMgr.h"

#include "app/AppBoot.h"
#include "game/procedure/GameProcedures.h"
#include "game/procedure/ProcedureLogin.h"
#include "kernel/fsm/IFsmManager.h"

namespace sorrelwick {

void GamePlayMgr::GameProcedureBoot() {
    auto states = MakeStates<GamePlayMgr, ProcedureLogin, GameProcedureLaunch, GameProcedureLevelLoading,
                             GameProcedureLevelStart, GameProcedureLevelRunning, GameProcedureLevelEnd,
                             GameProcedurePause, GameProcedureShutDown>();
    AppBoot::Fsm().CreateFsm(*this, std::move(states)).Start<ProcedureLogin>();
}

} // namespace sorrelwick
