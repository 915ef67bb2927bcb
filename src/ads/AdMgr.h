#pragma once

#include "ads/AdCallbacks.h"
#include "ads/AdKind.h"
#include "ads/AdRewardRealSlotEnum.h"
#include "ads/AdSlotEnum.h"
#include "ads/forbid/AdForbidRules.h"
#include "kernel/singleton/Singleton.h"

#include <map>

namespace sorrelwick {

class AdTracker;
class GroMoreAndroidMgr;
struct AdImpression;
struct AdListener;

/// The one object that the game asks for ads. It decides whether an ad may be shown, loads it if need be,
/// counts and reports its show and clicks, and loads the slot again afterwards. In QA mode it opens simulated
/// windows, and leaves the SDK alone.
///
///     AdMgr::Instance().ShowReward(AdRewardRealSlotEnum::ad_guoguan, AdSlotEnum::OneReward,
///         {.loadError = fail, .showError = fail, .adClose = pay, .adReward = earn});
class AdMgr final : public Singleton<AdMgr> {
public:
    static constexpr std::string_view AdMediationPlatformString = "gromore";

    /// Of a banner or native slot. `Release` lasts from a remove until the reload.
    enum class AdState { None, Load, Show, Release };
    enum class BannerSize { size_300_150, size_300_45 };

    /// Restores the forbids. Requests to show an ad are accepted from two seconds later.
    void InitAd();
    /// After a login.
    void PreLoadAdAtBeginning(std::string_view uid);

    /// An ad that is not ready is loaded first, and shown if that takes less than five seconds.
    void ShowSplashAd();
    void ShowBannerAd(AdSlotEnum adSlot, bool isBottom, BannerSize bannerSizeEnum,
                      const AdCallbacks& callbacks = {});
    void ShowNativeAd(AdSlotEnum adSlot, const AdCallbacks& callbacks = {});
    void ShowHalfInterstitialAd(AdSlotEnum adSlot, const AdCallbacks& callbacks = {});
    void ShowFullScreenAd(AdSlotEnum adSlot, const AdCallbacks& callbacks = {});
    void ShowReward(AdRewardRealSlotEnum adRealSlot, AdSlotEnum adSlot,
                    const RewardCallbacks& callbacks = {});

    /// These also drop a show that is still waiting for its load.
    void RemoveBannerAd(AdSlotEnum adSlot);
    void RemoveNativeAd(AdSlotEnum adSlot);

    /// A forbidden kind is not loaded. A video counts as loaded once it is cached.
    void LoadBannerAd(AdSlotEnum adSlot, BannerSize bannerSizeEnum, const Action& onBannerLoad = {});
    void LoadNativeAd(AdSlotEnum adSlot, const ActionOf<AdSlotEnum>& loadSuccess = {});
    void LoadHalfInterstitialAd(AdSlotEnum adSlot, const Action& loadSuccess = {});
    void LoadFullScreenAd(AdSlotEnum adSlot, const Action& loadSuccess = {}, const Action& fail = {});
    void LoadReward(AdSlotEnum adSlot, const Action& success = {}, const Action& fail = {});

    /// The SDK holds one ad of each kind, so the slot does not change the answer.
    bool IsBannerAdLoad(AdSlotEnum adSlot) const;
    bool IsNativeAdLoad(AdSlotEnum adSlot) const;
    bool IsHalfInterstitialAdLoad(AdSlotEnum adSlot) const;
    bool IsFullscreenAdLoad(AdSlotEnum adSlot) const;
    bool IsRewardAdLoad(AdSlotEnum adSlot) const;
    AdState GetSlotState(AdSlotEnum slot) const;

    /// Refuses the kind from the next request on, in this run and every later one. `ruleIndex` is the cause
    /// that analytics are told: 1 to 3 are the `AdForbidRules`, 4 a request id seen twice, 5 the daily cap
    /// and 100 the server's risk verdict.
    void Forbid(AdKind kind, int ruleIndex);
    void ForbidSplash(int ruleIndex) { Forbid(AdKind::Splash, ruleIndex); }
    void ForbidBanner(int ruleIndex) { Forbid(AdKind::Banner, ruleIndex); }
    void ForbidNative(int ruleIndex) { Forbid(AdKind::Native, ruleIndex); }
    void ForbidHalfInterstitial(int ruleIndex) { Forbid(AdKind::HalfInterstitial, ruleIndex); }
    void ForbidFullScreen(int ruleIndex) { Forbid(AdKind::FullScreen, ruleIndex); }
    void ForbidRewarded(int ruleIndex) { Forbid(AdKind::Rewarded, ruleIndex); }
    void UnlockForbidRewarded();

    bool IsForbidUser(AdKind kind) const { return m_isForbidUser[kind]; }
    /// The device is thought risky, and gets no ad of any kind.
    bool IsForbidUser_ShuMeng() const { return m_isForbidUserShuMeng; }

    const AdForbidRules& ForbidRules() const { return m_forbidRules; }
    void SetForbidRules(const AdForbidRules& rules) { m_forbidRules = rules; }

private:
    /// Owns the shows that wait for a slot's load, which end with it.
    struct WaitingShows : Trackable {};

    static GroMoreAndroidMgr& Bridge();
    static bool IsQAMode();
    bool IsRefused(AdKind kind) const { return m_isForbidUser[kind] || m_isForbidUserShuMeng; }
    bool Accepts(AdKind kind) const { return m_isInit && !IsRefused(kind); }
    void SetSlotState(AdSlotEnum slot, AdState state) { m_slotAdState[slot] = state; }

    /// Whether a load goes to the SDK. If not, it is refused or simulated here.
    bool AdmitLoad(AdKind kind, const Action& success, const Action& fail = {}) const;
    /// Loads that nobody waits for.
    void Load(AdKind kind, AdSlotEnum adSlot);
    void LoadLater(AdKind kind, AdSlotEnum adSlot, float delay);

    /// False for a slot whose ad has just been removed.
    bool TakeSlot(AdSlotEnum adSlot);
    void ReleaseSlot(AdKind kind, AdSlotEnum adSlot);
    /// Puts the manager's own steps around the caller's callbacks.
    AdListener Track(const AdTracker& tracker, AdSlotEnum adSlot, const AdCallbacks& callbacks);
    AdListener TrackReward(const AdTracker& tracker, AdSlotEnum adSlot, const RewardCallbacks& callbacks);
    void ReportRequest(const AdImpression& impression);

    void SetForbidUser(AdKind kind, bool isForbidden);
    void InitForbidUser();
    void CheckDevice();
    void OnDeviceChecked(int status);
    void RandomForbid(int rate, int deviceStatus);

    bool m_isInit = false;
    PerAdKind<bool> m_isForbidUser;
    bool m_isForbidUserShuMeng = false;
    AdForbidRules m_forbidRules;
    std::map<AdSlotEnum, AdState> m_slotAdState;
    std::map<AdSlotEnum, WaitingShows> m_waitingShows;
};

} // namespace sorrelwick
