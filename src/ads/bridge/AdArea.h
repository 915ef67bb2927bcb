#pragma once

#include "ads/AdMgr.h"

namespace sorrelwick {

/// Where the SDK is to draw an ad, in pixels from the top left corner of the screen.
struct AdArea {
    int x = 0, y = 0, width = 0, height = 0;

    /// Along the bottom edge.
    static constexpr AdArea OfBanner(int screenWidth, int screenHeight, AdMgr::BannerSize size) {
        const int height = ToPixels(screenWidth, size == AdMgr::BannerSize::size_300_150 ? 150 : 45);
        return {0, screenHeight - height, screenWidth, height};
    }

    /// Directly above the place of a low banner.
    static constexpr AdArea OfNative(int screenWidth, int screenHeight) {
        const int height = ToPixels(screenWidth, 200);
        const AdArea banner = OfBanner(screenWidth, screenHeight, AdMgr::BannerSize::size_300_45);
        return {0, banner.y - height, screenWidth, height};
    }

    bool operator==(const AdArea&) const = default;

private:
    /// Ads are designed 300 wide. Every step is in single precision: in double, a screen of 1080 would lose a
    /// pixel.
    static constexpr int ToPixels(int screenWidth, float designHeight) {
        const float scale = static_cast<float>(screenWidth) / 300;
        return static_cast<int>(scale * designHeight);
    }
};

} // namespace sorrelwick
