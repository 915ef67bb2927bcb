/*
 * Translates load, show and remove requests into calls on the Java ad manager, and wires the SDK's
 * callbacks to the caller's delegates. InitAd_Gromore must come first, since it obtains the native
 * object that Call needs. A load looks up the ad unit in CallLoad, while BeginLoad clears the
 * ready flag and sets it again on success. A show goes through Spend, which clears the flag, so
 * each ad has to be loaded anew before the next show.
 */
#include "ads/bridge/GroMoreAndroidMgr.h"

#include "ads/bridge/AdArea.h"
#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "kernel/config/AppConfig.h"
#include "kernel/crypto/Encrypt.h"
#include "kernel/log/Log.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/display/Screen.h"
#include "platform/native/Native.h"
#include "platform/storage/Settings.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"

namespace sorrelwick {

namespace {

constexpr std::string_view SdkClass = "cn.marn.hubralib.ad.AdMgr";
constexpr float ThemeDelay = 0.5f;
/// The second argument of every video load.
constexpr int VideoLoadMode = 2;

/// What the SDK's methods call each kind.
constexpr PerAdKind<std::string_view> SdkNames{
    {"Splash", "Banner", "Native", "HalfInterstitial", "Fullscreen", "Rewarded"}};

// MethodName("Load", AdKind::HalfInterstitial) gives "LoadHalfInterstitial". The names are picked
// by kind, so their order has to follow AdKind.
std::string MethodName(std::string_view verb, AdKind kind) {
    return std::string(verb).append(SdkNames[kind]);
}

bool IsNight() {
    const int hour = DateTime::LocalNow().hour;
    // Night runs from 20:00 to 05:59 by the phone's local clock: 19:59 has hour 19 and is still
    // day, and so is 06:00.
    return hour > 19 || hour <= 5;
}

AdArea BannerArea(AdMgr::BannerSize size = AdMgr::BannerSize::size_300_45) {
    return AdArea::OfBanner(Screen::Width(), Screen::Height(), size);
}

/// Lets the ad network tell our server whose reward it has verified. It looks like JSON, but has no quotes.
std::string RewardCustomData() {
    // Built afresh for each rewarded load, so it carries the uid recorded at that moment.
    const std::string text = "{app_key:" + HTTPNetMgr::AppKey() +
                             ",ver_code:" + std::to_string(AppConfig::Instance().VersionCode()) +
                             ",uid:" + AppBoot::DataRecord().GetString("uid") + "}";
    return Encrypt::DESEnCode(text, Settings::GetString("adCustomDataDesKey"));
}

} // namespace

void GroMoreAndroidMgr::InitAd_Gromore() {
    // A repeated call must not fetch the object again or schedule a second change of theme, which
    // could overrule one set by SetAdTheme since.
    if (HasInit())
        return;
    m_sdk = Native::Class(SdkClass)->Call("Instance").As<NativeHandle>();
    // The hour is read when the timer fires, not now: a start just before 20:00 can still end up
    // with the dark theme.
    AppBoot::Timer().Post2Scale({this, [this] { SetAdTheme(IsNight()); }}, ThemeDelay);
}

std::optional<std::string> GroMoreAndroidMgr::GetSlotId(AdSlotEnum slot) {
    // The enum's number is the row id, so OneReward reads row 7. Inserting a slot in the middle of
    // the enum would shift the later ones to other rows.
    const auto row = AppBoot::TableConfig().Get<WaterfallAdsTableConfig>(static_cast<int>(slot));
    return row ? std::optional(row->AndroidId) : std::nullopt;
}

void GroMoreAndroidMgr::LoadBannerAd_Gromore(AdSlotEnum adSlot, BannerSize bannerSizeEnum,
                                             const Action& onBannerLoad) {
    // On a screen 1080 wide the scale is 3.6, so the low banner is 162 pixels high and the tall
    // one 540. The load sends only the size, and the show works out the area again, so both need
    // the same bannerSizeEnum.
    const AdArea area = BannerArea(bannerSizeEnum);
    const BannerAdLoadCallback listener{.onAdLoaded = BeginLoad(AdKind::Banner, onBannerLoad)};
    CallLoad("LoadBanner", adSlot, {area.width, area.height, m_proxies.ProxyOf(listener)});
}

void GroMoreAndroidMgr::LoadNative_Gromore(AdSlotEnum adSlot, const Action& loadSuccess) {
    // Unlike a banner, a native ad gets its place at the load, and its show sends none. On 1080 by
    // 1920 the low banner starts at 1758, and the native ad, 720 high, at 1038.
    const AdArea area = AdArea::OfNative(Screen::Width(), Screen::Height());
    const NativeAdLoadCallback listener{.onNativeAdLoaded = BeginLoad(AdKind::Native, loadSuccess)};
    CallLoad("LoadNative", adSlot, {area.x, area.y, area.width, area.height, m_proxies.ProxyOf(listener)});
}

void GroMoreAndroidMgr::LoadHalfInterstitalAd_Gromore(AdSlotEnum adSlot, const Action& loadSuccess) {
    // There is no fail action for this kind, nor for banner and native. A load that fails shows
    // only in the ready flag, which BeginLoad has cleared and nothing sets.
    const HalfInterstitialAdLoadCallback listener{.onInterstitialLoad =
                                                      BeginLoad(AdKind::HalfInterstitial, loadSuccess)};
    CallLoad("LoadHalfInterstitial", adSlot, {m_proxies.ProxyOf(listener)});
}

void GroMoreAndroidMgr::LoadFullscreenAd_Gromore(AdSlotEnum adSlot, const Action& loadSuccess,
                                                 const Action& fail) {
    // The fail action is handed over twice: here for a failure that the SDK reports later, and to
    // CallLoad for a request that never reaches the SDK.
    const FullscreenAdLoadCallback listener{.onFullVideoLoadFail = fail,
                                            .onFullVideoCached = BeginLoad(AdKind::FullScreen, loadSuccess)};
    CallLoad("LoadFullscreen", adSlot, {VideoLoadMode, m_proxies.ProxyOf(listener)}, fail);
}

void GroMoreAndroidMgr::LoadRewardAd_Gromore(AdSlotEnum adSlot, const Action& success, const Action& fail) {
    const RewardedAdLoadCallback listener{.onRewardVideoLoadFail = fail,
                                          .onRewardVideoCached = BeginLoad(AdKind::Rewarded, success)};
    // This method takes the custom data as a last argument. Its name does not follow the pattern
    // of MethodName, so it is written out.
    CallLoad("LoadRewardedServerJudge", adSlot,
             {VideoLoadMode, m_proxies.ProxyOf(listener), RewardCustomData()}, fail);
}

void GroMoreAndroidMgr::ShowSplashAd_Gromore(const Action& onAdClicked, const AdShown& onAdShow) {
    Log::Error("ShowSplashAd_Gromore");
    const SplashAdInteractionCallback interaction{.onAdShow = onAdShow, .onAdClicked = onAdClicked};
    // Goes through Call and not Spend, because this class has no splash load and so no ready flag
    // to use up. The caller is not told of a failure.
    Call("ShowSplash", {m_proxies.ProxyOf(interaction)});
}

void GroMoreAndroidMgr::ShowBannerAd_Gromore(BannerSize bannerSizeEnum, const AdListener& listener) {
    const AdArea area = BannerArea(bannerSizeEnum);
    const BannerAdInteractionCallback interaction{.onAdShow = listener.onAdShow,
                                                  .onAdShowFail = listener.onAdError,
                                                  .onAdClicked = listener.onAdClick,
                                                  .onAdClosed = listener.onAdClose};
    // Before initialisation, onAdError runs inside this very call, so the caller must be prepared
    // for it before the method returns.
    Spend(AdKind::Banner, "ShowBanner",
          {area.x, area.y, area.width, area.height, m_proxies.ProxyOf(interaction)}, listener.onAdError);
}

void GroMoreAndroidMgr::ShowNative_Gromore(const AdListener& listener) {
    // The interaction listener of a native ad has no closing callback, so the player's choice in
    // the dislike dialog serves as onAdClose.
    const NativeAdDislikeCallback dislike{.onNativeAdSelected = listener.onAdClose};
    const NativeAdInteractionCallback interaction{.onNativeAdShow = listener.onAdShow,
                                                  .onNativeRenderFail = listener.onAdError,
                                                  .onNativeAdClick = listener.onAdClick};
    Spend(AdKind::Native, "ShowNative", {m_proxies.ProxyOf(dislike), m_proxies.ProxyOf(interaction)},
          listener.onAdError);
}

void GroMoreAndroidMgr::ShowHalfInterstitalAd_Gromore(const AdListener& listener) {
    const HalfInterstitialAdInteractionCallback interaction{.onInterstitialShow = listener.onAdShow,
                                                            .onInterstitialShowFail = listener.onAdError,
                                                            .onInterstitialAdClick = listener.onAdClick,
                                                            .onInterstitialClosed = listener.onAdClose};
    Spend(AdKind::HalfInterstitial, "ShowHalfInterstitial", {m_proxies.ProxyOf(interaction)},
          listener.onAdError);
}

void GroMoreAndroidMgr::ShowFullscreenAd_Gromore(const AdListener& listener) {
    // onAdError can come from a failed show, from a broken video, or from Call when the SDK is not
    // initialised.
    const FullscreenAdInteractionCallback interaction{.onFullVideoAdShow = listener.onAdShow,
                                                      .onFullVideoAdShowFail = listener.onAdError,
                                                      .onFullVideoAdClick = listener.onAdClick,
                                                      .onFullVideoAdClosed = listener.onAdClose,
                                                      .onVideoError = listener.onAdError};
    Spend(AdKind::FullScreen, "ShowFullscreen", {m_proxies.ProxyOf(interaction)}, listener.onAdError);
}

void GroMoreAndroidMgr::ShowRewardAd_Gromore(const AdListener& listener) {
    // onReward follows the SDK's verification, not the end of the video or the closing of the ad.
    // Each of the three reaches the caller separately, so a handler should not take one as proof
    // of another.
    const RewardedAdInteractionCallback interaction{.onRewardedAdShow = listener.onAdShow,
                                                    .onRewardedAdShowFail = listener.onAdError,
                                                    .onRewardClick = listener.onAdClick,
                                                    .onRewardedAdClosed = listener.onAdClose,
                                                    .onVideoComplete = listener.onVideoComplete,
                                                    .onVideoError = listener.onAdError,
                                                    .onRewardVerify = listener.onReward};
    Spend(AdKind::Rewarded, "ShowRewarded", {m_proxies.ProxyOf(interaction)}, listener.onAdError);
}

void GroMoreAndroidMgr::TEST_Init(AdKind kind) {
    Call(MethodName("Init", kind));
}

void GroMoreAndroidMgr::TEST_Load(AdKind kind) {
    const std::string method = MethodName("Load", kind);
    const AdArea banner = BannerArea();
    switch (kind) {
        case AdKind::Splash: return;
        case AdKind::Banner:
            // Calls CallLoad directly, past BeginLoad, so the ready flag keeps its value. The
            // other cases with an empty listener do the same.
            return CallLoad(method, AdSlotEnum::OneBanner,
                            {banner.width, banner.height, m_proxies.ProxyOf(BannerAdLoadCallback{})});
        case AdKind::Native: return LoadNative_Gromore(AdSlotEnum::OneNative, {});
        case AdKind::HalfInterstitial:
            return CallLoad(method, AdSlotEnum::OneHalfInterstitial,
                            {m_proxies.ProxyOf(HalfInterstitialAdLoadCallback{})});
        case AdKind::FullScreen:
            return CallLoad(method, AdSlotEnum::OneFullScreen,
                            {VideoLoadMode, m_proxies.ProxyOf(FullscreenAdLoadCallback{})});
        case AdKind::Rewarded:
            // Uses the plain "LoadRewarded", without the custom data that LoadRewardAd_Gromore
            // sends.
            return CallLoad(method, AdSlotEnum::OneReward,
                            {VideoLoadMode, m_proxies.ProxyOf(RewardedAdLoadCallback{})});
    }
}

void GroMoreAndroidMgr::TEST_Show(AdKind kind) {
    // The show methods clear the flag through Spend, so it is saved here and put back at the end.
    const bool wasReady = IsAdReady(kind);
    switch (kind) {
        case AdKind::Splash: break;
        case AdKind::Banner: ShowBannerAd_Gromore(BannerSize::size_300_45, {}); break;
        case AdKind::Native: ShowNative_Gromore({}); break;
        case AdKind::HalfInterstitial: ShowHalfInterstitalAd_Gromore({}); break;
        case AdKind::FullScreen: ShowFullscreenAd_Gromore({}); break;
        case AdKind::Rewarded: ShowRewardAd_Gromore({}); break;
    }
    SetAdReady(kind, wasReady);
}

void GroMoreAndroidMgr::TEST_Release(AdKind kind) {
    Call(MethodName("Remove", kind));
}

void GroMoreAndroidMgr::Call(std::string_view method, const NativeArgs& args, const Action& fail) const {
    if (!HasInit()) {
        Log::Error("The ad SDK was asked for {0} before it was initialised.", method);
        // Runs fail at once, on the caller's stack, and not through the relay that brings the
        // SDK's own answers.
        return fail();
    }
    m_sdk->Invoke(method, args);
}

void GroMoreAndroidMgr::CallLoad(std::string_view method, AdSlotEnum slot, NativeArgs args,
                                 const Action& fail) const {
    // The slot is checked before the SDK, so a missing row is logged even when the SDK is not
    // initialised. Returning here also keeps fail from running twice.
    const std::optional<std::string> slotId = GetSlotId(slot);
    if (!slotId) {
        Log::Error("The table of ad units has no row for slot {0}.", static_cast<int>(slot));
        return fail();
    }
    // The native methods expect the ad unit first: a banner load becomes id, width, height,
    // listener.
    args.insert(args.begin(), *slotId);
    Call(method, args, fail);
}

void GroMoreAndroidMgr::Spend(AdKind kind, std::string_view method, const NativeArgs& args,
                              const Action& fail) {
    // Cleared before the call, so a fail action that runs at once already sees the kind as not
    // ready. It stays cleared when the call fails, and a new load is needed.
    SetAdReady(kind, false);
    Call(method, args, fail);
}

Action GroMoreAndroidMgr::BeginLoad(AdKind kind, const Action& success) {
    // Happens while the caller is still building its listener, so the flag is down before the
    // request goes out, and stays down if the slot has no row.
    SetAdReady(kind, false);
    return {this, [this, kind, success] {
                // Must come before success, which may show the ad at once. The other way round,
                // this line would mark an ad as ready that the show has just used up.
                SetAdReady(kind, true);
                success();
            }};
}

} // namespace sorrelwick
