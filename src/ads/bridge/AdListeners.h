/*
 * Describes the callbacks of the ad SDK as plain structs whose members are delegates.
 * Boost.Describe lists the members, and AdProxyFactory::ProxyOf walks that list, defining one
 * native method per member under the member's own name. The member's type picks the forwarding: an
 * Action drops the native arguments, an AdShown gets them as an AdImpression. Renaming a member
 * therefore changes which native method it answers.
 */
#pragma once

#include "platform/core/Delegate.h"

#include <boost/describe/class.hpp>

#include <string>

namespace sorrelwick {

/// What the SDK tells of an ad that has come on screen. Only a rewarded ad has the last two.
struct AdImpression {
    // ReadImpression fills the first three fields by position from native arguments 0 to 2. All
    // are strings, so a change of their order would still compile and mix up the values.
    std::string platformId;
    std::string ritId;
    std::string preEcpm;
    // Stays 0, and requestId empty, when the show comes with three arguments instead of five.
    int requestBiddingType = 0;
    std::string requestId;
};

using AdShown = ActionOf<const AdImpression&>;

// Each listener stands for the SDK's interface of its name with an "I" in front, and each member for the
// method of its name: see `AdProxyFactory`. Only a show passes its arguments on.

struct SplashAdInteractionCallback {
    AdShown onAdShow;
    Action onAdShowFail, onAdClicked, onAdSkip, onAdDismiss;
};
// A member left out of this list is not defined on the proxy, with no error at compile time. The
// same holds for each list below.
BOOST_DESCRIBE_STRUCT(SplashAdInteractionCallback, (),
                      (onAdShow, onAdShowFail, onAdClicked, onAdSkip, onAdDismiss))

struct BannerAdLoadCallback {
    // ProxyOf defines a method for each listed member, also for those that the maker of the
    // listener leaves unset.
    Action onAdFailedToLoad, onAdLoaded;
};
BOOST_DESCRIBE_STRUCT(BannerAdLoadCallback, (), (onAdFailedToLoad, onAdLoaded))

struct BannerAdInteractionCallback {
    AdShown onAdShow;
    Action onAdShowFail, onAdClicked, onAdClosed, onAdOpened, onAdLeftApplication;
};
BOOST_DESCRIBE_STRUCT(BannerAdInteractionCallback, (),
                      (onAdShow, onAdShowFail, onAdClicked, onAdClosed, onAdOpened, onAdLeftApplication))

struct NativeAdLoadCallback {
    Action onNativeAdLoadedFail, onNativeAdLoaded;
};
BOOST_DESCRIBE_STRUCT(NativeAdLoadCallback, (), (onNativeAdLoadedFail, onNativeAdLoaded))

/// Hears of the dialog in which the player says why a native ad should go.
struct NativeAdDislikeCallback {
    // ShowNative_Gromore uses only the selection, and passes it on as the closing of the ad.
    Action onNativeAdSelected, onNativeAdCancel, onNativeAdRefuse, onNativeAdShow;
};
BOOST_DESCRIBE_STRUCT(NativeAdDislikeCallback, (),
                      (onNativeAdSelected, onNativeAdCancel, onNativeAdRefuse, onNativeAdShow))

struct NativeAdInteractionCallback {
    AdShown onNativeAdShow;
    Action onNativeRenderFail, onNativeAdClick, onNativeRenderSuccess;
};
BOOST_DESCRIBE_STRUCT(NativeAdInteractionCallback, (),
                      (onNativeAdShow, onNativeRenderFail, onNativeAdClick, onNativeRenderSuccess))

struct HalfInterstitialAdLoadCallback {
    Action onInterstitialLoadFail, onInterstitialLoad;
};
BOOST_DESCRIBE_STRUCT(HalfInterstitialAdLoadCallback, (), (onInterstitialLoadFail, onInterstitialLoad))

struct HalfInterstitialAdInteractionCallback {
    AdShown onInterstitialShow;
    Action onInterstitialShowFail, onInterstitialAdClick, onInterstitialClosed, onAdOpened,
        onAdLeftApplication;
};
BOOST_DESCRIBE_STRUCT(HalfInterstitialAdInteractionCallback, (),
                      (onInterstitialShow, onInterstitialShowFail, onInterstitialAdClick,
                       onInterstitialClosed, onAdOpened, onAdLeftApplication))

struct FullscreenAdLoadCallback {
    // The bridge takes onFullVideoCached, not onFullVideoAdLoad, as the sign that the ad is ready
    // to show.
    Action onFullVideoLoadFail, onFullVideoAdLoad, onFullVideoCached;
};
BOOST_DESCRIBE_STRUCT(FullscreenAdLoadCallback, (),
                      (onFullVideoLoadFail, onFullVideoAdLoad, onFullVideoCached))

struct FullscreenAdInteractionCallback {
    AdShown onFullVideoAdShow;
    Action onFullVideoAdShowFail, onFullVideoAdClick, onFullVideoAdClosed;
    // A video error reaches the same handler as a failed show. Completion and skipping are not
    // passed on for this kind.
    Action onVideoComplete, onVideoError, onSkippedVideo;
};
BOOST_DESCRIBE_STRUCT(FullscreenAdInteractionCallback, (),
                      (onFullVideoAdShow, onFullVideoAdShowFail, onFullVideoAdClick, onFullVideoAdClosed,
                       onVideoComplete, onVideoError, onSkippedVideo))

struct RewardedAdLoadCallback {
    // As with the full screen video, readiness comes from the cached callback.
    Action onRewardVideoLoadFail, onRewardVideoAdLoad, onRewardVideoCached;
};
BOOST_DESCRIBE_STRUCT(RewardedAdLoadCallback, (),
                      (onRewardVideoLoadFail, onRewardVideoAdLoad, onRewardVideoCached))

struct RewardedAdInteractionCallback {
    AdShown onRewardedAdShow;
    Action onRewardedAdShowFail, onRewardClick, onRewardedAdClosed;
    // The reward hangs on onRewardVerify alone. onVideoComplete has a handler of its own, and
    // earns nothing in the bridge.
    Action onVideoComplete, onVideoError, onSkippedVideo, onRewardVerify;
};
BOOST_DESCRIBE_STRUCT(RewardedAdInteractionCallback, (),
                      (onRewardedAdShow, onRewardedAdShowFail, onRewardClick, onRewardedAdClosed,
                       onVideoComplete, onVideoError, onSkippedVideo, onRewardVerify))

} // namespace sorrelwick
