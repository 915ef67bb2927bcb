#pragma once

#include "standins/ads/SampleAd.h"
#include "standins/base/Standin.h"

#include <map>
#include <optional>

namespace sorrelwick::standins {

/// The ad SDK. It shows sample ads, which say that they are simulations, and fetches nothing.
///
/// Switches, under "standins.ads", with the kinds Splash, Banner, Native, HalfInterstitial, Fullscreen and
/// Rewarded:
///
///     "loadRewarded": "fail"       no ad is found; "loadRewardedDelay" makes the load slow
///     "showRewarded": "fail"       the ad does not appear
///     "showRewarded": "succeed"    an ad that covers the game plays to its end, and closes by itself
///     "showRewarded": "cancel"     it is closed early
///     "playRewarded": "fail"       the video breaks, and closes
///     "seconds": 5                 the length of the countdown
class AdSdk final : public Standin {
public:
    AdSdk();

private:
    struct LoadedAd {
        std::string unitId;
        /// Where it is drawn, if it does not cover the game.
        Rect area;
        std::string requestId;
        /// Picks the product, whose picture is fetched with the ad, as a real SDK would.
        int number = 0;
        std::shared_ptr<const Sprite> picture;
    };

    struct Stock {
        std::vector<LoadedAd> loaded;
        Ref<SampleAd> shown;
    };

    void DefineLoads();
    void DefineShows();

    void Load(const AdFormat& format, LoadedAd ad, const NativeHandle& listener);
    std::optional<LoadedAd> TakeLoaded(const AdFormat& format);
    void Show(const AdFormat& format, const std::optional<LoadedAd>& ad, const NativeHandle& listener,
              const NativeHandle& dislikeListener = {});
    void Remove(const AdFormat& format);
    SampleAd::Ending EndingOf(const AdFormat& format) const;
    static SampleAd::Listener Calling(const NativeHandle& listener);

    /// The game's calls reach these after they have been recorded.
    NativeHandle m_methods;
    /// By the name of the kind.
    std::map<std::string_view, Stock> m_stocks;
    int m_adsLoaded = 0;
};

} // namespace sorrelwick::standins
