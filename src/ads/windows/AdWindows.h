#pragma once

#include "ads/AdCallbacks.h"

namespace sorrelwick {

/// How `AdMgr` opens and closes its windows. A close also reaches a window whose template is still loading.
class AdWindows {
public:
    static void OpenAdLoadingWindow(bool isReward);
    static void CloseAdLoadingWindow();

    static void SimulateBannerAd();
    static void CloseSimulateBannerAd();
    static void SimulateNativeAd();
    static void CloseSimulateNativeAd();
    static void SimulateHalfinterstitalAd(const Action& onAdClose);
    static void SimulateFullscreenAd(const Action& onAdClose);
    /// The reward comes a second before the window can be closed.
    static void SimulateRewardAd(const RewardCallbacks& callbacks);
};

} // namespace sorrelwick
