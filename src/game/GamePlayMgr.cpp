/*
 * Hangs a backdrop under the UI manager, then builds the state machine around this object and
 * starts it at the login. RemoveBackdrop takes the picture away later.
 */
#include "game/GamePlayMgr.h"

#include "app/AppBoot.h"
#include "game/procedure/GameProcedures.h"
#include "game/procedure/ProcedureLogin.h"
#include "kernel/fsm/IFsmManager.h"
#include "platform/template/Template.h"
#include "resources/Resources.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void GamePlayMgr::GameProcedureBoot() {
    // Without the template only the picture is lost: the machine still starts, and RemoveBackdrop
    // finds nothing to destroy.
    if (const auto backdrop = Resources::Load<Template>("UI/Backdrop")) {
        m_backdrop = backdrop->Instantiate(&UIManager::UIManagerGo());
        m_backdrop->SetAsFirstSibling();
    }

    auto states = MakeStates<GamePlayMgr, ProcedureLogin, GameProcedureLaunch, GameProcedureLevelLoading,
                             GameProcedureLevelStart, GameProcedureLevelRunning, GameProcedureLevelEnd,
                             GameProcedurePause, GameProcedureShutDown>();
    AppBoot::Fsm().CreateFsm(*this, std::move(states)).Start<ProcedureLogin>();
}

void GamePlayMgr::RemoveBackdrop() {
    if (m_backdrop)
        m_backdrop->Destroy();
}

} // namespace sorrelwick
