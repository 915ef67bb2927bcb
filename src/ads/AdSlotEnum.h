#pragma once

namespace sorrelwick {

/// A place that one ad is loaded into. Its number is the id of its row in the table of ad units.
enum class AdSlotEnum {
    AppId,
    SplashDoudi,
    OneSplash,
    OneBanner,
    OneNative,
    OneHalfInterstitial,
    OneFullScreen,
    OneReward
};

} // namespace sorrelwick
