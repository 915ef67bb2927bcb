#pragma once

#include "platform/core/Delegate.h"

namespace sorrelwick {

/// What the caller of a banner, native, half-screen or full-screen ad may want to hear.
struct AdCallbacks {
    Action onAdShow;
    /// For the first two clicks on the ad.
    Action onAdClick;
    Action onAdClose;
    /// The show failed, or a half-screen or full-screen ad is forbidden. A full-screen ad also reports here
    /// every other reason for not appearing, and a broken video, which `onAdClose` may still follow.
    Action onAdError;
};

/// What the caller of a rewarded ad may want to hear. Pay only if `adReward` came before `adClose`.
struct RewardCallbacks {
    /// Only for a simulated ad.
    Action loadSuccess;
    /// The request was refused, or its load failed.
    Action loadError;
    Action showStart;
    /// The video has played to its end.
    Action showEnd;
    /// The load took too long, the show failed, or the video broke, which `adClose` may still follow.
    Action showError;
    Action adClose;
    /// For the first two clicks on the ad.
    Action adClick;
    Action adReward;
};

} // namespace sorrelwick
