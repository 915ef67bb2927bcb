/*
 * Carries a request for an ad to the SDK and its events back to the caller. Apart from the splash,
 * a show that finds no ad ready starts a load whose success calls the same show again, so
 * permission and readiness are tested anew before the bridge is reached. The listeners from
 * `Track` and `TrackReward` add counting, the loading window and the next load to the caller's
 * callbacks. Full-screen and rewarded loads also have a time limit that reports back, and removing
 * a banner or native ad drops the shows waiting for its slot.
 */
#include "ads/AdMgr.h"
#include "ads/AdTracker.h"
#include "ads/bridge/GroMoreAndroidMgr.h"
#include "ads/windows/AdWindows.h"
#include "app/AppBoot.h"
#include "kernel/log/Log.h"
#include "kernel/timer/ITimeManager.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"

namespace sorrelwick {

namespace {

/// A load that takes this many seconds is too late for the show that asked for it.
constexpr std::uint32_t LateLoadSeconds = 5;
constexpr float ReloadDelayAfterClose = 1;
constexpr float ReloadDelayAfterRemove = 0.5f;
constexpr int RepeatedRequestRule = 4;

/// What to do when a load that starts now succeeds. A clock that has gone back makes it late.
Action ShowIfInTime(const Action& show, const Action& onLate = {}) {
    // The clock starts when this action is built, so it has to be built just before the load
    // begins.
    return [show, onLate, start = AppBoot::Time().GetLocalTimeStampSeconds()] {
        // Unsigned, so a clock set back from 100 to 98 gives 4294967294 instead of -2, and counts
        // as late. A wait of 4 shows the ad, one of 5 does not.
        const std::uint32_t waited = AppBoot::Time().GetLocalTimeStampSeconds() - start;
        waited < LateLoadSeconds ? show() : onLate();
    };
}

/// The endings of a video's load. The player waits behind it, so exactly one of them runs, and in time, even
/// if the SDK never answers.
struct AwaitedLoad {
    Action success;
    Action fail;

    AwaitedLoad(const Action& show, const Action& onLate, const Action& onFail) {
        // The flag is created once and shared by the three endings wrapped below; whichever comes
        // first silences the others.
        const auto unlessEnded = [hasEnded = std::make_shared<bool>(false)](const Action& ending) -> Action {
            return [hasEnded, ending] {
                // The flag is set before the ending runs, so nothing the ending causes can start a
                // second one.
                if (!std::exchange(*hasEnded, true))
                    ending();
            };
        };
        // Success may still prove late by the clock before the timer fires. It then runs `onLate`
        // itself, and the timer finds the flag set.
        success = unlessEnded(ShowIfInTime(show, onLate));
        fail = unlessEnded(onFail);
        AppBoot::Timer().Post2Real(unlessEnded(onLate), LateLoadSeconds);
    }
};

// Passes the callbacks straight through: no show, click or reward goes to a tracker, and no reload
// follows the close.
AdListener Untracked(const RewardCallbacks& callbacks) {
    return {.onAdShow = [showStart = callbacks.showStart](const AdImpression&) { showStart(); },
            .onAdClick = callbacks.adClick,
            .onAdClose = callbacks.adClose,
            .onAdError = callbacks.showError,
            .onVideoComplete = callbacks.showEnd,
            .onReward = callbacks.adReward};
}

} // namespace

void AdMgr::ShowSplashAd() {
    // At the error level, so that the log of a released game still shows when splashes were asked for.
    Log::Error("ShowSplashAd");
    // A splash has neither callbacks nor a simulated window, so a refusal and QA mode both end
    // silently.
    if (!Bridge().HasInit() || !Accepts(AdKind::Splash) || IsQAMode())
        return;
    const AdTracker tracker(AdKind::Splash);
    Bridge().ShowSplashAd_Gromore([tracker] { tracker.CountClick(); },
                                  [tracker](const AdImpression& impression) { tracker.OnShown(impression); });
}

void AdMgr::ShowBannerAd(AdSlotEnum adSlot, bool isBottom, BannerSize bannerSizeEnum,
                         const AdCallbacks& callbacks) {
    // A refusal is silent here, without `onAdError`, unlike that of a half-screen or full-screen
    // ad.
    if (!Accepts(AdKind::Banner))
        return;
    if (IsQAMode())
        return AdWindows::SimulateBannerAd();
    if (!IsBannerAdLoad(adSlot)) {
        const auto again = [=, this] { ShowBannerAd(adSlot, isBottom, bannerSizeEnum, callbacks); };
        // The slot's entry, created here if missing, owns the waiting show, so erasing the entry
        // cancels it. Its address stays valid while other slots are added, as a map does not move
        // its elements.
        return LoadBannerAd(adSlot, bannerSizeEnum, ShowIfInTime({&m_waitingShows[adSlot], again}));
    }
    if (TakeSlot(adSlot))
        Bridge().ShowBannerAd_Gromore(bannerSizeEnum, Track(AdTracker(AdKind::Banner), adSlot, callbacks));
}

void AdMgr::ShowNativeAd(AdSlotEnum adSlot, const AdCallbacks& callbacks) {
    if (!Accepts(AdKind::Native))
        return;
    if (IsQAMode())
        return AdWindows::SimulateNativeAd();
    if (!IsNativeAdLoad(adSlot)) {
        const auto again = [=, this] { ShowNativeAd(adSlot, callbacks); };
        return LoadNativeAd(adSlot,
                            LenientAction<AdSlotEnum>(ShowIfInTime({&m_waitingShows[adSlot], again})));
    }
    if (TakeSlot(adSlot))
        Bridge().ShowNative_Gromore(Track(AdTracker(AdKind::Native), adSlot, callbacks));
}

void AdMgr::ShowHalfInterstitialAd(AdSlotEnum adSlot, const AdCallbacks& callbacks) {
    // Before start-up has finished the request is dropped without a word; only a refusal reaches
    // `onAdError`.
    if (!m_isInit)
        return;
    if (IsRefused(AdKind::HalfInterstitial))
        return callbacks.onAdError();
    if (IsQAMode())
        return AdWindows::SimulateHalfinterstitalAd(callbacks.onAdClose);
    if (!IsHalfInterstitialAdLoad(adSlot)) {
        const auto again = [=, this] { ShowHalfInterstitialAd(adSlot, callbacks); };
        // Owned by the manager, as this kind has no remove that would cancel it. The caller hears
        // nothing of a late load.
        return LoadHalfInterstitialAd(adSlot, ShowIfInTime({this, again}));
    }
    Bridge().ShowHalfInterstitalAd_Gromore(Track(AdTracker(AdKind::HalfInterstitial), adSlot, callbacks));
}

void AdMgr::ShowFullScreenAd(AdSlotEnum adSlot, const AdCallbacks& callbacks) {
    if (!Accepts(AdKind::FullScreen))
        return callbacks.onAdError();
    if (IsQAMode())
        return AdWindows::SimulateFullscreenAd(callbacks.onAdClose);
    // Opened before the readiness test, so that it covers the load too. The retry after a load
    // passes here again, so opening it twice has to be harmless.
    AdWindows::OpenAdLoadingWindow(false);
    if (IsFullscreenAdLoad(adSlot))
        return Bridge().ShowFullscreenAd_Gromore(Track(AdTracker(AdKind::FullScreen), adSlot, callbacks));

    const auto again = [=, this] { ShowFullScreenAd(adSlot, callbacks); };
    // A late load and a failed one both end in `onAdError`; a rewarded ad tells them apart.
    const AwaitedLoad load({this, again}, callbacks.onAdError, callbacks.onAdError);
    LoadFullScreenAd(adSlot, load.success, load.fail);
}

void AdMgr::ShowReward(AdRewardRealSlotEnum adRealSlot, AdSlotEnum adSlot, const RewardCallbacks& callbacks) {
    if (!Accepts(AdKind::Rewarded))
        return callbacks.loadError();
    // A retry after a load passes here as well, so the stamp is that of the latest attempt.
    NetData::Instance().SetRewardAdStartTimeStamp(AppBoot::Time().GetLocalTimeStampMillisecondsString());
    if (IsQAMode())
        return AdWindows::SimulateRewardAd(callbacks);
    AdWindows::OpenAdLoadingWindow(true);

    const bool isTracked = adRealSlot != AdRewardRealSlotEnum::ad_nothing;
    const AdTracker tracker(adRealSlot);
    if (isTracked)
        tracker.OnRequested();
    if (!IsRewardAdLoad(adSlot)) {
        const auto again = [=, this] { ShowReward(adRealSlot, adSlot, callbacks); };
        // A load that takes too long ends in `showError`, and one that fails in time ends in
        // `loadError`.
        const AwaitedLoad load({this, again}, callbacks.showError, callbacks.loadError);
        return LoadReward(adSlot, load.success, load.fail);
    }
    Bridge().ShowRewardAd_Gromore(isTracked ? TrackReward(tracker, adSlot, callbacks) : Untracked(callbacks));
}

void AdMgr::RemoveBannerAd(AdSlotEnum adSlot) {
    if (IsQAMode())
        return AdWindows::CloseSimulateBannerAd();
    ReleaseSlot(AdKind::Banner, adSlot);
    Bridge().RemoveBanner_Gromore();
}

void AdMgr::RemoveNativeAd(AdSlotEnum adSlot) {
    if (IsQAMode())
        return AdWindows::CloseSimulateNativeAd();
    ReleaseSlot(AdKind::Native, adSlot);
    Bridge().RemoveNative_Gromore();
}

// A request for a removed slot is used up by moving it from `Release` to `Load`, so the next one
// is accepted even if the reload has not begun. From any other state the slot goes to `Show`.
bool AdMgr::TakeSlot(AdSlotEnum adSlot) {
    const bool isFree = GetSlotState(adSlot) != AdState::Release;
    SetSlotState(adSlot, isFree ? AdState::Show : AdState::Load);
    return isFree;
}

// The slot leaves `Release` when the reload is admitted half a second later, or earlier through
// `TakeSlot`. A refused reload leaves the state as it is.
void AdMgr::ReleaseSlot(AdKind kind, AdSlotEnum adSlot) {
    SetSlotState(adSlot, AdState::Release);
    m_waitingShows.erase(adSlot);
    LoadLater(kind, adSlot, ReloadDelayAfterRemove);
}

AdListener AdMgr::Track(const AdTracker& tracker, AdSlotEnum adSlot, const AdCallbacks& callbacks) {
    const AdKind kind = tracker.Kind();
    const auto onShow = [=](const AdImpression& impression) {
        if (kind == AdKind::FullScreen || kind == AdKind::Rewarded)
            AdWindows::CloseAdLoadingWindow();
        tracker.OnShown(impression);
        callbacks.onAdShow();
    };
    // `CountClick` is asked about every click, and its answer decides whether the caller hears of
    // it.
    const auto onClick = [=] {
        if (tracker.CountClick())
            callbacks.onAdClick();
    };
    // The reload passes `AdmitLoad` when its second is over, so a forbid brought on by this very
    // show still prevents it.
    const auto onClose = [=, this] {
        callbacks.onAdClose();
        LoadLater(kind, adSlot, ReloadDelayAfterClose);
    };
    // Only `onClose` uses the manager, so only that handler is tied to it.
    return {.onAdShow = onShow,
            .onAdClick = onClick,
            .onAdClose = {this, onClose},
            .onAdError = callbacks.onAdError};
}

AdListener AdMgr::TrackReward(const AdTracker& tracker, AdSlotEnum adSlot, const RewardCallbacks& callbacks) {
    // Filled by position, in the order show, click, close, error. All four have the same type, so
    // a swapped pair would compile unnoticed.
    AdListener listener = Track(
        tracker, adSlot, {callbacks.showStart, callbacks.adClick, callbacks.adClose, callbacks.showError});
    // The handler from `Track` is copied into the new one before being replaced, so the new one
    // does not call itself.
    listener.onAdShow = {this, [this, onShow = listener.onAdShow](const AdImpression& impression) {
                             onShow(impression);
                             ReportRequest(impression);
                         }};
    listener.onVideoComplete = callbacks.showEnd;
    listener.onReward = [tracker, adReward = callbacks.adReward] {
        adReward();
        tracker.OnRewarded();
    };
    return listener;
}

void AdMgr::ReportRequest(const AdImpression& impression) {
    // Without an id there is nothing to recognise a repeat by, and unrelated shows would be
    // counted as one request.
    if (impression.requestId.empty())
        return;
    const auto onCounted = [this](int timesSeen) {
        // An answer of 1 is the ordinary case; from 2 on the id has come up before, and rewarded
        // ads are forbidden.
        if (timesSeen > 1)
            ForbidRewarded(RepeatedRequestRule);
    };
    HTTPNetMgr::Instance()->SendAdRequestRequest(impression.requestId, impression.preEcpm, {this, onCounted});
}

} // namespace sorrelwick
