/*
 * Gathers the start signals and boots the game when the fifth is counted. Named signals pass
 * through CountOnce, which drops repeats, to TryStartGamePlay, which counts them, and
 * StartGamePlay then acts once. Entering play opens the pools, asks for consent and hooks up the
 * tap effect; leaving it closes the pools and unhooks the effect. The touch recorder listens to
 * the same gesture events but does not depend on the play state.
 */
#include "app/AppPlayMgr.h"

#include "ads/AdMgr.h"
#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "app/components/ServiceComponents.h"
#include "app/data/AppData.h"
#include "app/data/CoreData.h"
#include "app/windows/StartUpWindows.h"
#include "app/windows/UserPrivacyAgreeWindow.h"
#include "game/GamePlayMgr.h"
#include "platform/input/TouchGestures.h"
#include "platform/render/Camera.h"
#include "resources/Constant.h"
#include "resources/audio/AudioMgr.h"
#include "services/device/SDKTools.h"
#include "services/share/ShareMgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr const char* TapEffectName = "eff_click2";
constexpr const char* TapEffectPath = "Assets/Res/AssetBundle/FolderBundle/buildin/eff/eff_click2.prefab";
constexpr float TapEffectSeconds = 2;
constexpr double PermissionPauseSeconds = 0.2;
constexpr int TouchesSummed = 11;

} // namespace

void AppPlayMgr::UserLoginDone() {
    AdMgr::Instance().PreLoadAdAtBeginning(AppBoot::DataRecord().GetString("uid"));
    DataAnalyzeComponent::Current().Login();
    CountOnce(StartSignal::Login);
}

void AppPlayMgr::CountOnce(StartSignal source) {
    // Each source has its own bit: Consent has the value 3, so its bit is 1 << 3, or 8. The second
    // progress bar finds the ProgressBar bit set and is dropped.
    const unsigned bit = 1u << static_cast<unsigned>(source);
    if (m_signalledSources & bit)
        return;
    m_signalledSources |= bit;
    TryStartGamePlay();
}

void AppPlayMgr::TryStartGamePlay() {
    // Count comes last in the enum, so its value, 5, is the number of sources; a new source has to
    // go before it. After the start the short circuit leaves the count alone.
    if (!m_hasStarted && ++m_signalCount == static_cast<int>(StartSignal::Count))
        StartGamePlay();
}

void AppPlayMgr::StartGamePlay() {
    // The flag is set first, so a call that arrives while the window closes or the game boots
    // returns at once.
    if (std::exchange(m_hasStarted, true))
        return;
    if (AppBoot::Instance()->NeedCheckVersion())
        UIManager::CloseAndDestroyUIWindow<CheckVersionWindow>();
    else
        UIManager::CloseAndDestroyUIWindow<CompanyLogoWindow>();
    GamePlayMgr::Instance().GameProcedureBoot();
}

void AppPlayMgr::OnProcedureInitDone() {
    AppData::LoadAppDatas();
}

void AppPlayMgr::CloseProcedureSplashWindow() {
    UIManager::CloseAndDestroyUIWindow<CompanyLogoWindow>();
    Console::Log("关闭");
}

void AppPlayMgr::OnTableConfigPreReadFinish() {
    AudioMgr::ApplyAudioNames();
    AdMgr::Instance().InitAd();
    AppData::OnTablePreReadDone();
}

void AppPlayMgr::OnTableConfigDelayLoadFinish() {
    AppData::OnTableDelayReadDone();
}

void AppPlayMgr::OnEnterProcedureAppPlay() {
    AppBoot::DataAnalyze().Init();
    GamePlayMgr::Instance().SubscribeGameplayEvents();
    OpenPoolGroup();
    PreCheckAndroidPermissions();
    AskForConsent();
    CreatePool(TapEffectName, TapEffectPath);
    TouchGestures::Current().fingerTap += {this, &AppPlayMgr::ShowTapEffect};
}

void AppPlayMgr::OnLeaveProcedureAppPlay() {
    GamePlayMgr::Instance().UnsubscribeGameplayEvents();
    ClosePoolGroup();
    TouchGestures::Current().fingerTap -= {this, &AppPlayMgr::ShowTapEffect};
}

void AppPlayMgr::AskForConsent() {
    CoreDataController& coreData = AppData::CoreData();
    // On a first run a stored agreement is reset, so the privacy window opens below.
    if (AppBoot::DataNode().GetData<VarBool>(Constant::DataNode::DN_APP_ISFIRSTTIMERUNNING)->Value())
        coreData.SetIsPrivacyAgree(false);

    if (coreData.GetIsPrivacyAgree())
        OnConsentGiven();
    else
        UIManager::OpenUIWindow<UserPrivacyAgreeWindow>({Action{this, &AppPlayMgr::OnConsentGiven}});
}

// Runs after both fresh and remembered consent, hence CloseIfOpen: a remembered one opened no
// window. The two pauses hold the Consent signal back by about 0.4 seconds, with the permission
// request between them.
Routine AppPlayMgr::AfterConsent() {
    AppBoot::DataAnalyze().PrivacyOkInit();
    ShareMgr::Instance()->UserPolicyGrantResult(true);
    UIManager::CloseIfOpen<UserPrivacyAgreeWindow>();
    co_await WaitRealSeconds(PermissionPauseSeconds);
    TryGetAndroidPermissions();
    co_await WaitRealSeconds(PermissionPauseSeconds);
    CountOnce(StartSignal::Consent);
}

void AppPlayMgr::ShowTapEffect(const Finger& finger) {
    if (!CheckHasPool(TapEffectName))
        return;
    const Camera& camera = UIManager::GetCamera();
    SceneObject& uiRoot = UIManager::UIManagerGo();
    // The distance along z from camera to UI root, plus 10: a root at z 100 and a camera at z 20
    // give 90.
    const float depth = uiRoot.Transform().Position().z - camera.Transform().Position().z + 10;

    // Only what lies on a canvas is drawn.
    SceneObject& effect = *SpawnAssets(TapEffectName, &uiRoot);
    effect.Transform().SetPosition(camera.ScreenToWorldPoint(Vector3::From(finger.position, depth)));
    AppBoot::Timer().Post2Scale({&effect, [this, &effect] { DespawnAssets(effect); }}, TapEffectSeconds);
}

void AppPlayMgr::StartRecordNext10Click() {
    // Unhooks a recording still under way, so that no touch is summed twice.
    EndRecordNext10Click();
    m_recordedTouches = 0;
    m_recordedTapPosition = m_recordedTLYPosition = {};
    TouchGestures::Current().fingerTap += {this, &AppPlayMgr::RecordPosition};
    TouchGestures::Current().fingerSwipe += {this, &AppPlayMgr::RecordPosition};
}

void AppPlayMgr::EndRecordNext10Click() {
    TouchGestures::Current().fingerTap -= {this, &AppPlayMgr::RecordPosition};
    TouchGestures::Current().fingerSwipe -= {this, &AppPlayMgr::RecordPosition};
}

void AppPlayMgr::RecordPosition(const Finger& finger) {
    // The eleventh touch is still added; the twelfth only removes the handlers. Eleven taps at
    // (100, 200) leave (1100, 2200, 0), a sum and not an average, which stays readable until the
    // next start.
    if (m_recordedTouches == TouchesSummed)
        return EndRecordNext10Click();
    ++m_recordedTouches;
    m_recordedTapPosition += Vector3::From(finger.position, 0);
    m_recordedTLYPosition += SDKTools::Instance().Get3DTouchInfo();
}

} // namespace sorrelwick
