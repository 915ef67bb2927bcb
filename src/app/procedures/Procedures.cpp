/*
 * Carries the app from launch through the splash, the tables and play to shutdown, as a chain of
 * short states. A state does its work in OnEnter and calls GoTo for the next, either at once or
 * from the handler of something it waits for. Facts that later code needs are left in the data
 * node or the data record, while ProcedureChangeScene takes its input from the machine's own data.
 * Event subscriptions are tied to the handlers that end them, not always to the time a state is
 * current.
 */
#include "app/procedures/Procedures.h"

#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "app/AppPlayMgr.h"
#include "app/SpritePreloader.h"
#include "app/components/DataRecordComponent.h"
#include "app/procedures/ProcedureAppPlayPreProcess.h"
#include "app/procedures/ProcedureCheckVersion.h"
#include "app/windows/SceneLoadingWindow.h"
#include "app/windows/StartUpWindows.h"
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/event/IEventManager.h"
#include "kernel/timer/ITimerManager.h"
#include "resources/Constant.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/table/ITableConfigManager.h"
#include "resources/table/TableConfigEventArgs.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void ProcedureLaunch::OnEnter(ProcedureOwner&) {
    // Both come before ProcedureSplash, which opens the first window of the chain.
    AppBoot::Instance()->InitialPool();
    AppBoot::Instance()->InitialUI();
    GoTo<ProcedureSplash>();
}

void ProcedureSplash::OnEnter(ProcedureOwner&) {
    AppPlayMgr::Instance().OnProcedureInitDone();

    // Set before the window is opened, because CompanyLogoWindow runs the notice within its OnOpen
    // and may count down during the call below.
    m_noticesAwaited = 2;
    const Action notice{this, &ProcedureSplash::TryGotoNextProcedure};
    // The same notice is used twice: the window gets it as its opening parameter, and the callback
    // posts it to a timer of 0.2 real seconds.
    UIManager::OpenUIWindow<CompanyLogoWindow>({notice}, [notice](UIWindowBase&, const UIParams&) {
        AppBoot::Timer().Post2Real(notice, LogoShowTime);
    });
}

void ProcedureSplash::TryGotoNextProcedure() {
    // The first notice takes the count from 2 to 1 and waits, the second takes it to 0 and goes
    // on. Which of them comes first does not matter.
    if (--m_noticesAwaited == 0)
        GoTo<ProcedureSplashPostProcess>();
}

void ProcedureSplashPostProcess::OnEnter(ProcedureOwner&) {
    constexpr std::string_view HasRunBefore = "RUNAPPBEFORE";
    // The key has to be looked up before it is written below; the other way round, no run would
    // ever count as the first.
    AppBoot::DataNode().SetData<VarBool>(Constant::DataNode::DN_APP_ISFIRSTTIMERUNNING,
                                         !AppBoot::DataRecord().HasKey(HasRunBefore));
    AppBoot::DataRecord().SetBool(HasRunBefore, true);
    GoTo<ProcedureCheckVersion>();
}

void ProcedureLoadTableConfig::OnEnter(ProcedureOwner&) {
    // Both subscriptions precede the call that sets off the loading, so that a finish event fired
    // during that call still finds its handler.
    AppBoot::Event().Subscribe<OnTableConfigPreReadFinishEventArgs>(
        {this, &ProcedureLoadTableConfig::OnPreReadFinish});
    AppBoot::Event().Subscribe<OnTableConfigDelayReadFinishEventArgs>(
        {this, &ProcedureLoadTableConfig::OnDelayReadFinish});
    AppBoot::ProcedureLoadTableConfigOnEnter();
}

// Drops only its own subscription. The one for the delayed tables stays in force after GoTo has
// left this state.
void ProcedureLoadTableConfig::OnPreReadFinish() {
    AppBoot::Event().Unsubscribe<OnTableConfigPreReadFinishEventArgs>(
        {this, &ProcedureLoadTableConfig::OnPreReadFinish});
    AppBoot::TableConfig().GetCategory<ConstTableConfig, ConstTableConfigCategory>()->InitArrays();
    AppPlayMgr::Instance().OnTableConfigPreReadFinish();
    SpritePreloader::PreloadGame();
    GoTo<ProcedureAppPlayPreProcess>();
}

// Another procedure may be current by now, so this handler reports to AppPlayMgr and does not call
// GoTo.
void ProcedureLoadTableConfig::OnDelayReadFinish() {
    AppBoot::Event().Unsubscribe<OnTableConfigDelayReadFinishEventArgs>(
        {this, &ProcedureLoadTableConfig::OnDelayReadFinish});
    AppPlayMgr::Instance().OnTableConfigDelayLoadFinish();
}

// ReadyQuitWindow and UserPrivacyAgreeWindow fire this event. The subscription comes before
// AppPlayMgr starts play and is ended in OnLeave, so a request is heard for the whole of play.
void ProcedureAppPlayLaunch::OnEnter(ProcedureOwner&) {
    AppBoot::Event().Subscribe<ShutDownAppEventArgs>({this, &ProcedureAppPlayLaunch::OnShutDownAppReceieved});
    AppPlayMgr::Instance().OnEnterProcedureAppPlay();
}

void ProcedureAppPlayLaunch::OnLeave(ProcedureOwner&, bool) {
    AppBoot::Event().Unsubscribe<ShutDownAppEventArgs>(
        {this, &ProcedureAppPlayLaunch::OnShutDownAppReceieved});
    AppPlayMgr::Instance().OnLeaveProcedureAppPlay();
}

void ProcedureAppPlayLaunch::OnShutDownAppReceieved() {
    GoTo<ProcedureAppShutDown>();
}

void ProcedureAppShutDown::OnEnter(ProcedureOwner&) {
    ComponentBoot::Shutdown(ShutdownType::Quit);
}

void ProcedureChangeScene::OnEnter(ProcedureOwner& owner) {
    AppBoot::Instance()->ResetNormalGameSpeed();

    // Either entry may be missing from the machine's data: the name is then empty, and no loading
    // window opens.
    const Ref name = owner.GetData<VarString>(Constant::Procedure::NextSceneName);
    m_nextSceneName = name ? name->Value() : "";
    const Ref needsWindow = owner.GetData<VarBool>(Constant::Procedure::IsNeedLoadingUI);
    if (needsWindow && needsWindow->Value())
        UIManager::OpenUIWindow<SceneLoadingWindow>();
}

} // namespace sorrelwick
