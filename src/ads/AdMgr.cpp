/*
 * Covers the loading side of the ad manager: start-up, requests to load, and questions about
 * readiness. A load first passes `AdmitLoad`, which refuses it, simulates it with a timer, or lets
 * it go on to the bridge. Banner and native slots also get a state, which showing and removing
 * read and change. Loads that nobody waits for start from a timer but go through the same public
 * methods, so a forbid that arrives in the meantime still stops them.
 */
#include "ads/AdMgr.h"

#include "ads/bridge/GroMoreAndroidMgr.h"
#include "app/AppBoot.h"
#include "debug/QATestMgr.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/native/SystemInfo.h"

namespace sorrelwick {

namespace {

constexpr float StartUpDelay = 2;
constexpr float SimulatedLoadTime = 1;

} // namespace

void AdMgr::InitAd() {
    // Turns shows away until the timer sets it; loads do not look at it.
    m_isInit = false;
    AppBoot::Timer().Post2Scale({this, [this] { m_isInit = true; }}, StartUpDelay);
    Bridge().InitAd_Gromore();
    InitForbidUser();
}

void AdMgr::PreLoadAdAtBeginning(std::string_view uid) {
    Bridge().SetUserId(uid);
    // This slot is filled by a native ad in spite of its name. The four loads are spread over the
    // first second instead of starting together.
    LoadLater(AdKind::Native, AdSlotEnum::OneBanner, 0.3f);
    LoadLater(AdKind::Native, AdSlotEnum::OneNative, 0.5f);
    LoadLater(AdKind::HalfInterstitial, AdSlotEnum::OneHalfInterstitial, 0.8f);
    LoadLater(AdKind::Rewarded, AdSlotEnum::OneReward, 1);
}

void AdMgr::LoadBannerAd(AdSlotEnum adSlot, BannerSize bannerSizeEnum, const Action& onBannerLoad) {
    if (!AdmitLoad(AdKind::Banner, onBannerLoad))
        return;
    // Set only after admission, so a refused or simulated load leaves the state as it was.
    SetSlotState(adSlot, AdState::Load);
    Bridge().LoadBannerAd_Gromore(adSlot, bannerSizeEnum, onBannerLoad);
}

void AdMgr::LoadNativeAd(AdSlotEnum adSlot, const ActionOf<AdSlotEnum>& loadSuccess) {
    const Action success = [loadSuccess, adSlot] { loadSuccess(adSlot); };
    if (!AdmitLoad(AdKind::Native, success))
        return;
    SetSlotState(adSlot, AdState::Load);
    Bridge().LoadNative_Gromore(adSlot, success);
}

void AdMgr::LoadHalfInterstitialAd(AdSlotEnum adSlot, const Action& loadSuccess) {
    if (AdmitLoad(AdKind::HalfInterstitial, loadSuccess))
        Bridge().LoadHalfInterstitalAd_Gromore(adSlot, loadSuccess);
}

void AdMgr::LoadFullScreenAd(AdSlotEnum adSlot, const Action& loadSuccess, const Action& fail) {
    if (AdmitLoad(AdKind::FullScreen, loadSuccess, fail))
        Bridge().LoadFullscreenAd_Gromore(adSlot, loadSuccess, fail);
}

void AdMgr::LoadReward(AdSlotEnum adSlot, const Action& success, const Action& fail) {
    if (AdmitLoad(AdKind::Rewarded, success, fail))
        Bridge().LoadRewardAd_Gromore(adSlot, success, fail);
}

bool AdMgr::IsBannerAdLoad(AdSlotEnum adSlot) const {
    return Bridge().IsBannerAdReady_Gromore(adSlot);
}

bool AdMgr::IsNativeAdLoad(AdSlotEnum adSlot) const {
    return Bridge().IsNativeAdReady_Gromore(adSlot);
}

bool AdMgr::IsHalfInterstitialAdLoad(AdSlotEnum adSlot) const {
    return Bridge().IsHalfInterstitalAdReady_Gromore(adSlot);
}

bool AdMgr::IsFullscreenAdLoad(AdSlotEnum adSlot) const {
    return Bridge().IsFullscreenAdReady_Gromore(adSlot);
}

bool AdMgr::IsRewardAdLoad(AdSlotEnum adSlot) const {
    return Bridge().IsRewardAdReady_Gromore(adSlot);
}

// A slot that was never loaded reads as `None`, and asking does not add it to the map.
AdMgr::AdState AdMgr::GetSlotState(AdSlotEnum slot) const {
    const auto found = m_slotAdState.find(slot);
    return found == m_slotAdState.end() ? AdState::None : found->second;
}

GroMoreAndroidMgr& AdMgr::Bridge() {
    return GroMoreAndroidMgr::Instance();
}

bool AdMgr::IsQAMode() {
    return QATestMgr::Instance().IsQAMode() || SystemInfo::IsEditor();
}

// The refusal is tested first, so forbids hold in QA mode too. `fail` runs before this returns,
// whereas a simulated success comes a second later. Several callers leave `fail` empty, so calling
// an empty `Action` has to be harmless.
bool AdMgr::AdmitLoad(AdKind kind, const Action& success, const Action& fail) const {
    if (IsRefused(kind))
        fail();
    else if (IsQAMode())
        AppBoot::Timer().Post2Scale(success, SimulatedLoadTime);
    else
        return true;
    return false;
}

void AdMgr::Load(AdKind kind, AdSlotEnum adSlot) {
    switch (kind) {
        case AdKind::Splash: // The SDK loads it as it shows it.
            return;
        // An automatic reload uses this size, whatever size was shown before.
        case AdKind::Banner: return LoadBannerAd(adSlot, BannerSize::size_300_45);
        case AdKind::Native: return LoadNativeAd(adSlot);
        case AdKind::HalfInterstitial: return LoadHalfInterstitialAd(adSlot);
        case AdKind::FullScreen: return LoadFullScreenAd(adSlot);
        case AdKind::Rewarded: return LoadReward(adSlot);
    }
}

void AdMgr::LoadLater(AdKind kind, AdSlotEnum adSlot, float delay) {
    AppBoot::Timer().Post2Scale({this, [=, this] { Load(kind, adSlot); }}, delay);
}

} // namespace sorrelwick
