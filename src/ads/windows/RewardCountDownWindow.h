#pragma once

#include "ads/windows/AdTimedWindow.h"

namespace sorrelwick {

/// Announces an ad for three seconds, and then runs the `Action` it was opened with, if any. A tap or the
/// back key closes it, and skips the action.
class RewardCountDownWindow final : public AdTimedWindow {
private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    void ShowSecondsLeft(int secondsGone);
    void OnTick(int secondsGone);
};

} // namespace sorrelwick
