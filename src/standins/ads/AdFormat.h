#pragma once

#include "standins/base/StandinScreen.h"

#include <string_view>

namespace sorrelwick::standins {

/// What sets one kind of ad apart: its screen, and the names of its listeners' methods. A kind has no event
/// whose name is empty.
struct AdFormat {
    /// As in the SDK's methods and the stand-in's switches: "ShowBanner", "loadBanner".
    std::string_view name;
    std::string_view screen;
    ScreenKind screenKind = ScreenKind::Modal;
    /// Whether it counts down before it can be closed, and can be skipped meanwhile.
    bool isTimed = false;

    std::string_view loadFailed, loaded, cached;
    std::string_view showFailed, shown, clicked, closed;
    std::string_view skipped, completed, rewarded, broke;
};

inline constexpr AdFormat SplashFormat{
    .name = "Splash",
    .screen = "AdVideo",
    .isTimed = true,
    .showFailed = "onAdShowFail",
    .shown = "onAdShow",
    .clicked = "onAdClicked",
    .closed = "onAdDismiss",
    .skipped = "onAdSkip",
};

inline constexpr AdFormat BannerFormat{
    .name = "Banner",
    .screen = "AdBanner",
    .screenKind = ScreenKind::Inline,
    .loadFailed = "onAdFailedToLoad",
    .loaded = "onAdLoaded",
    .showFailed = "onAdShowFail",
    .shown = "onAdShow",
    .clicked = "onAdClicked",
    .closed = "onAdClosed",
};

/// It is closed through its dislike dialog, which has a listener of its own.
inline constexpr AdFormat NativeFormat{
    .name = "Native",
    .screen = "AdNative",
    .screenKind = ScreenKind::Inline,
    .loadFailed = "onNativeAdLoadedFail",
    .loaded = "onNativeAdLoaded",
    .showFailed = "onNativeRenderFail",
    .shown = "onNativeAdShow",
    .clicked = "onNativeAdClick",
};

inline constexpr AdFormat HalfInterstitialFormat{
    .name = "HalfInterstitial",
    .screen = "AdCard",
    .loadFailed = "onInterstitialLoadFail",
    .loaded = "onInterstitialLoad",
    .showFailed = "onInterstitialShowFail",
    .shown = "onInterstitialShow",
    .clicked = "onInterstitialAdClick",
    .closed = "onInterstitialClosed",
};

inline constexpr AdFormat FullscreenFormat{
    .name = "Fullscreen",
    .screen = "AdVideo",
    .isTimed = true,
    .loadFailed = "onFullVideoLoadFail",
    .loaded = "onFullVideoAdLoad",
    .cached = "onFullVideoCached",
    .showFailed = "onFullVideoAdShowFail",
    .shown = "onFullVideoAdShow",
    .clicked = "onFullVideoAdClick",
    .closed = "onFullVideoAdClosed",
    .skipped = "onSkippedVideo",
    .completed = "onVideoComplete",
    .broke = "onVideoError",
};

inline constexpr AdFormat RewardedFormat{
    .name = "Rewarded",
    .screen = "AdVideo",
    .isTimed = true,
    .loadFailed = "onRewardVideoLoadFail",
    .loaded = "onRewardVideoAdLoad",
    .cached = "onRewardVideoCached",
    .showFailed = "onRewardedAdShowFail",
    .shown = "onRewardedAdShow",
    .clicked = "onRewardClick",
    .closed = "onRewardedAdClosed",
    .skipped = "onSkippedVideo",
    .completed = "onVideoComplete",
    .rewarded = "onRewardVerify",
    .broke = "onVideoError",
};

} // namespace sorrelwick::standins
