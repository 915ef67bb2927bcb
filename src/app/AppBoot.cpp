/*
 * Starts the app and passes the platform's callbacks on to the framework. `Awake` applies the
 * start-up values and builds the components, `Start` sets up the assets, and `OnResSystemReady`
 * then either enters the first procedure or reports the failure. From then on each frame drives
 * the framework modules first and the updater second. Most static accessors reach for the current
 * component, so they depend on `Awake` having built it.
 */
#include "app/AppBoot.h"

#include "ads/AdMgr.h"
#include "app/SpritePreloader.h"
#include "app/StartUpValues.h"
#include "app/components/AudioComponent.h"
#include "app/components/DataRecordComponent.h"
#include "app/components/GameObjectPoolComponent.h"
#include "app/components/ServiceComponents.h"
#include "app/components/TableConfigComponent.h"
#include "app/procedures/ProcedureAppPlayPreProcess.h"
#include "app/procedures/ProcedureCheckVersion.h"
#include "app/procedures/ProcedureHotFix.h"
#include "app/procedures/Procedures.h"
#include "kernel/singleton/UniUpdater.h"
#include "platform/display/Screen.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"
#include "resources/Assets.h"
#include "ui/popup/MessageBox.h"

#include <algorithm>

namespace sorrelwick {
namespace {

constexpr std::uint32_t SecondsWithoutSecondSplash = 5;

/// False when they have been built before.
template <class... Components>
bool AwakeComponents() {
    // The fold runs from left to right and stops at the first `false`, so the components after
    // that one are not locked.
    return (Components::LockSingleton() && ...);
}

} // namespace

// clang-format off
IEventManager&           AppBoot::Event()       { return EventComponent::Current().Module(); }
IFsmManager&             AppBoot::Fsm()         { return FsmComponent::Current().Module(); }
IProcedureManager&       AppBoot::Procedure()   { return ProcedureComponent::Current().Module(); }
DataRecordComponent&     AppBoot::DataRecord()  { return DataRecordComponent::Current(); }
ITableConfigManager&     AppBoot::TableConfig() { return TableConfigComponent::Current().Module(); }
IDataNodeManager&        AppBoot::DataNode()    { return DataNodeComponent::Current().Module(); }
ITimeManager&            AppBoot::Time()        { return TimeComponent::Current().Module(); }
ITimerManager&           AppBoot::Timer()       { return TimerComponent::Current().Module(); }
GameObjectPoolComponent& AppBoot::Pool()        { return GameObjectPoolComponent::Current(); }
ILanguageManager&        AppBoot::Language()    { return LanguageComponent::Current().Module(); }
ISceneManager&           AppBoot::Scene()       { return SceneComponent::Current().Module(); }
AudioComponent&          AppBoot::Audio()       { return AudioComponent::Current(); }
IDataAnalyzeManager&     AppBoot::DataAnalyze() { return DataAnalyzeComponent::Current().Module(); }
IReviewManager&          AppBoot::Review()      { return ReviewComponent::Current().Module(); }
UniUpdater&              AppBoot::Updater()     { return UniUpdater::Instance(); }
// clang-format on

AppBoot::AppBoot() : m_values(std::make_unique<StartUpValues>(StartUpValues::FromSettings())) {}

// Defined here because the header only declares `StartUpValues`, and `unique_ptr` needs the
// complete type to delete it.
AppBoot::~AppBoot() = default;

void AppBoot::Awake() {
    Log::EnableLog(LogFilter::logError);
    // Set before the components are built, so that `Existing` already finds this object while they
    // wake.
    InstanceOf<AppBoot>() = this;
    Object().SurviveSceneChanges();

    SetFrameRate(m_values->frameRate);
    SetGameSpeed(m_values->gameSpeed);
    SetRunInBackground(m_values->runInBackground);
    SetNeverSleep(m_values->neverSleep);
    m_currentScreenSize = Screen::Size();

    // The order matters: the later ones use the events and the records as they wake.
    SetEnabled(AwakeComponents<EventComponent, FsmComponent, ProcedureComponent, DataRecordComponent,
                               TableConfigComponent, DataNodeComponent, TimeComponent, TimerComponent,
                               GameObjectPoolComponent, LanguageComponent, SceneComponent, AudioComponent,
                               DataAnalyzeComponent, ReviewComponent>());
}

void AppBoot::Start() {
    bundles::AssetSettings& settings = Assets::Settings();
    settings.updateAll = m_values->updateAll;
    settings.downloadURL = m_values->downloadURL_Release;
    settings.verifyBy = m_values->verifyBy;
    settings.searchPaths = m_values->searchPaths;
    settings.patches4Init = m_values->patches4Init;
    // The procedures do not start here, but in the callback once the asset system has answered.
    Assets::Initialize({this, &AppBoot::OnResSystemReady});
}

void AppBoot::OnResSystemReady(const std::string& error) {
    if (!error.empty()) {
        Log::Error("updateAll： {0}", m_values->updateAll);
        Log::Error("初始化 资源系统 错误： {0}", error);
        ReportStartFailure("游戏资源读取失败，无法启动游戏。请重新安装后再试。");
        // No procedure is entered after a failure, so the message is where the start ends.
        return;
    }
    SpritePreloader::PreloadStartUp();
    // Makes a state of each listed procedure. The last argument names the one to begin with.
    ProcedureComponent::Current().Start(
        MakeStates<IProcedureManager, ProcedureAppPlayLaunch, ProcedureAppPlayPreProcess,
                   ProcedureAppShutDown, ProcedureChangeScene, ProcedureCheckVersion, ProcedureHotFix,
                   ProcedureLaunch, ProcedureLoadTableConfig, ProcedureSplash, ProcedureSplashPostProcess>(),
        typeid(ProcedureLaunch));
    // Taken this late, the time leaves the preparation of the resources out of the reported
    // duration.
    m_appOpenTimeStamp = GetLocalTimeStampSeconds();
}

void AppBoot::FixedUpdate() {
    Updater().FixedUpdate(FrameTime::FixedStep, FrameTime::UnscaledFixedStep());
}

void AppBoot::Update() {
    // A callback that throws inside a module must not cost the relay its frame, and with it the back key.
    Guarded([] { FrameworkBoot::Update(FrameTime::Delta(), FrameTime::UnscaledDelta()); });
    Updater().Update(FrameTime::Delta(), FrameTime::UnscaledDelta());
}

void AppBoot::LateUpdate() {
    Updater().LateUpdate(FrameTime::Delta(), FrameTime::UnscaledDelta());
}

void AppBoot::OnGUI() {
    Updater().OnGUI();
}

void AppBoot::OnApplicationPause(bool isPaused) {
    Updater().OnApplicationPause(isPaused);
    if (!isPaused)
        AndroidOnResume();
}

void AppBoot::OnApplicationFocus(bool isFocused) {
    Updater().OnApplicationFocus(isFocused);
    // The return of the focus clears the flag, so `AndroidOnResume` can show a splash ad only if
    // it runs before this call.
    m_isInBackground = !isFocused;
}

void AppBoot::OnApplicationQuit() {
    // Set first, so that whatever the updater calls on quitting can already see it.
    SetIsApplicationQuit(true);
    Updater().OnApplicationQuit();
}

void AppBoot::OnDestroy() {
    const auto duration = static_cast<std::int32_t>(GetLocalTimeStampSeconds() - m_appOpenTimeStamp);
    // Sent while the modules still exist, and guarded so that an exception here cannot skip the
    // clean-up below.
    Guarded([&] {
        DataAnalyze().CustomEventCount("app_duration", {{"duration_active", std::to_string(duration)}});
    });
    MessageBox::Dispose();
    FrameworkBoot::Shutdown();
}

void AppBoot::AndroidOnResume(std::string_view) {
    const std::uint32_t now = Time().GetLocalTimeStampSeconds();
    // After a splash at second 100, a return at 105 is too soon and one at 106 is not. If the
    // clock went back to 90, the unsigned difference wraps to 4294967286, which does not count as
    // too soon. Before the first splash nothing is held back.
    const bool isTooSoon =
        m_splashShowTimeStamp && now - *m_splashShowTimeStamp <= SecondsWithoutSecondSplash;
    // The exchange comes first in the condition, so the flag is cleared even when it is too soon.
    // Another splash then needs a new loss of focus.
    if (std::exchange(m_isInBackground, false) && !isTooSoon) {
        // Set only when an ad is asked for, so a return that came too soon does not lengthen the
        // wait.
        m_splashShowTimeStamp = now;
        AdMgr::Instance().ShowSplashAd();
    }
}

void AppBoot::InitialPool() {
    // Created beside this object, under the same parent, and therefore kept across scene changes
    // by a call of its own.
    SceneObject& root = SceneObject::Create("PoolRoot", Object().Parent());
    root.SurviveSceneChanges();
    Pool().Init(root);
}

void AppBoot::ProcedureLoadTableConfigOnEnter() {
    TableConfigComponent::Current().Init();
}

std::int64_t AppBoot::GetLocalTimeStampSeconds() {
    return Time().GetLocalTimeStampSeconds();
}

bool AppBoot::NeedCheckVersion() const {
    return m_values->needCheckVersion;
}

bool AppBoot::ScriptHotFixMode() const {
    return m_values->scriptHotFixMode;
}

int AppBoot::FrameRate() const {
    return Application::Current().targetFrameRate;
}

void AppBoot::SetFrameRate(int frameRate) {
    Application::Current().targetFrameRate = frameRate;
}

bool AppBoot::RunInBackground() const {
    return Application::Current().runInBackground;
}

void AppBoot::SetRunInBackground(bool isOn) {
    Application::Current().runInBackground = isOn;
}

bool AppBoot::NeverSleep() const {
    return Application::Current().neverSleep;
}

void AppBoot::SetNeverSleep(bool isOn) {
    Application::Current().neverSleep = isOn;
}

float AppBoot::GameSpeed() const {
    return FrameTime::Scale();
}

void AppBoot::SetGameSpeed(float speed) {
    FrameTime::SetScale(std::max(speed, 0.f));
}

void AppBoot::PauseGame() {
    // Without this check a second pause would store 0 as the speed to go back to. At speed 2, two
    // pauses and one resume give 2 again.
    if (IsGamePaused())
        return;
    m_gameSpeedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void AppBoot::ResumeGame() {
    // Does nothing while the game runs, so a stray call cannot undo a newer speed. If the speed
    // was set to 0 without `PauseGame`, it goes back to the last stored one, which is 1 at first.
    if (IsGamePaused())
        SetGameSpeed(m_gameSpeedBeforePause);
}

} // namespace sorrelwick
