#pragma once

#include "ads/AdMgr.h"
#include "ads/bridge/AdProxyFactory.h"

#include <optional>

namespace sorrelwick {

/// What the bridge tells of one ad on screen, whatever its kind.
struct AdListener {
    AdShown onAdShow;
    Action onAdClick;
    Action onAdClose;
    /// The show failed, or the video broke.
    Action onAdError;
    /// These two are for a rewarded ad only.
    Action onVideoComplete;
    Action onReward;
};

/// The bridge to the phone's ad SDK: each request of `AdMgr` becomes one native call, whose answers come back
/// on the main thread. It decides nothing.
///
/// A call before `InitAd_Gromore`, or a load into a slot without an ad unit, is logged and fails at once.
class GroMoreAndroidMgr final : public Singleton<GroMoreAndroidMgr> {
public:
    using BannerSize = AdMgr::BannerSize;

    /// Acts once in a run. Half a second later it chooses the theme by the hour.
    void InitAd_Gromore();
    bool HasInit() const { return m_sdk != nullptr; }
    void SetUserId(std::string_view uid) { Call("SetUserId", {uid}); }
    void SetAdTheme(bool isDark) { Call("SetTheme", {isDark ? 1 : 0}); }
    /// The slot's ad unit, from the table.
    static std::optional<std::string> GetSlotId(AdSlotEnum slot);

    void LoadBannerAd_Gromore(AdSlotEnum adSlot, BannerSize bannerSizeEnum, const Action& onBannerLoad);
    void LoadNative_Gromore(AdSlotEnum adSlot, const Action& loadSuccess);
    void LoadHalfInterstitalAd_Gromore(AdSlotEnum adSlot, const Action& loadSuccess);
    void LoadFullscreenAd_Gromore(AdSlotEnum adSlot, const Action& loadSuccess, const Action& fail);
    void LoadRewardAd_Gromore(AdSlotEnum adSlot, const Action& success, const Action& fail);

    /// The SDK holds one ad of each kind, and takes no slot when it shows or removes one.
    void ShowSplashAd_Gromore(const Action& onAdClicked, const AdShown& onAdShow);
    void ShowBannerAd_Gromore(BannerSize bannerSizeEnum, const AdListener& listener);
    void ShowNative_Gromore(const AdListener& listener);
    void ShowHalfInterstitalAd_Gromore(const AdListener& listener);
    void ShowFullscreenAd_Gromore(const AdListener& listener);
    void ShowRewardAd_Gromore(const AdListener& listener);
    void RemoveBanner_Gromore() { Spend(AdKind::Banner, "RemoveBanner"); }
    void RemoveNative_Gromore() { Spend(AdKind::Native, "RemoveNative"); }

    /// True from the success of a load until the next load, show or remove of that kind.
    bool IsAdReady(AdKind kind) const { return m_isReady[kind]; }
    void SetAdReady(AdKind kind, bool isReady) { m_isReady[kind] = isReady; }
    bool IsBannerAdReady_Gromore(AdSlotEnum) const { return IsAdReady(AdKind::Banner); }
    bool IsNativeAdReady_Gromore(AdSlotEnum) const { return IsAdReady(AdKind::Native); }
    bool IsHalfInterstitalAdReady_Gromore(AdSlotEnum) const { return IsAdReady(AdKind::HalfInterstitial); }
    bool IsFullscreenAdReady_Gromore(AdSlotEnum) const { return IsAdReady(AdKind::FullScreen); }
    bool IsRewardAdReady_Gromore(AdSlotEnum) const { return IsAdReady(AdKind::Rewarded); }

    /// For trying the SDK by hand, with any kind but the splash. Nobody listens, and only a native load
    /// touches the ready flag.
    void TEST_Init(AdKind kind);
    void TEST_Load(AdKind kind);
    void TEST_Show(AdKind kind);
    void TEST_Release(AdKind kind);

private:
    void Call(std::string_view method, const NativeArgs& args = {}, const Action& fail = {}) const;
    /// The slot's ad unit goes in front of the arguments.
    void CallLoad(std::string_view method, AdSlotEnum slot, NativeArgs args, const Action& fail = {}) const;
    /// A call after which the kind is no longer ready.
    void Spend(AdKind kind, std::string_view method, const NativeArgs& args = {}, const Action& fail = {});
    /// Clears the ready flag, and returns what the load's success must do.
    Action BeginLoad(AdKind kind, const Action& success);

    NativeHandle m_sdk;
    AdProxyFactory m_proxies;
    PerAdKind<bool> m_isReady;
};

} // namespace sorrelwick
