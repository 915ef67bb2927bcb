#pragma once

#include "ads/windows/AdTimedWindow.h"

namespace sorrelwick {

/// Covers the screen while a video ad is being started, for two seconds at the most. It is opened with the
/// number of its `Look`.
class AdLoadingWindow final : public AdTimedWindow {
public:
    enum Look { Reward = 1, Interstitial = 2 };

private:
    void OnOpen() override;
};

} // namespace sorrelwick
