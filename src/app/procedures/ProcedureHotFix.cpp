/*
 * Runs the main scene's load as a routine that outlasts this procedure's turn, so the scene and
 * the table configuration load side by side. The routine feeds progress and messages to the
 * start-up window picked on entry, and ends by telling AppPlayMgr that the scene is there.
 */
#include "app/procedures/ProcedureHotFix.h"

#include "app/AppBoot.h"
#include "app/AppPlayMgr.h"
#include "app/procedures/Procedures.h"
#include "app/windows/StartUpWindows.h"
#include "kernel/log/Log.h"
#include "resources/Assets.h"
#include "resources/Constant.h"
#include "resources/request/SceneAssetRequest.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void ProcedureHotFix::OnEnter(ProcedureOwner&) {
    const AppBoot& boot = *AppBoot::Instance();
    // Matches ProcedureCheckVersion, which opens its window only when a check is needed; otherwise
    // the logo is the one to use.
    if (boot.NeedCheckVersion())
        m_window = UIManager::GetUI<CheckVersionWindow>();
    else
        m_window = UIManager::GetUI<CompanyLogoWindow>();

    if (!boot.ScriptHotFixMode())
        Routines::Start(*this, EnterMainScene());
}

Routine ProcedureHotFix::EnterMainScene() {
    co_await NextFrame();
    OnProgress(0);
    OnMessage("加载游戏场景");
    // The machine moves on here while this routine carries on, so the lines below run when another
    // procedure is current.
    GoTo<ProcedureLoadTableConfig>();

    const auto load = Assets::LoadSceneAsync(Constant::AssetPath::GetScene("Main"));
    while (!load->IsDone()) {
        OnProgress(load->Progress());
        co_await NextFrame();
    }
    // Being done does not mean having succeeded. Returning here keeps LoadMainSceneDone from being
    // reported for a scene that did not load.
    if (!load->Error().empty()) {
        Log::Error("Can not load the main scene: {0}", load->Error());
        AppBoot::ReportStartFailure("游戏场景加载失败，无法进入游戏。请重新启动或重新安装游戏。");
        co_return;
    }
    // The loop ends without passing on the final value, so the bar gets its full target here.
    OnProgress(1);
    AppPlayMgr::Instance().LoadMainSceneDone();
}

void ProcedureHotFix::OnProgress(float value) {
    if (m_window)
        m_window->SetLoadSceneProgressValue(value);
}

void ProcedureHotFix::OnMessage(std::string_view text) {
    if (m_window)
        m_window->SetMessageString(text);
}

} // namespace sorrelwick
