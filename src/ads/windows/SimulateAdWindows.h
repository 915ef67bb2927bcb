#pragma once

#include "ads/windows/AdTimedWindow.h"

namespace sorrelwick {

/// Takes the place of a banner or a native ad in QA mode. It can only be closed.
class SimulateAdStripWindow : public UIWindowBase {
public:
    void CloseSelfWinodw() { Close(); }

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }
};

/// Takes the place of an ad that covers the game in QA mode. It is opened with the seconds to count down and
/// an `Action` for its close button, which appears a second after the count has reached 0.
class SimulateAdCountDownWindow : public AdTimedWindow {
private:
    void OnOpen() override;

    void OnTick(int secondsGone);
    void On_Btn_close_Clicked();
};

class SimulateAdBannerWindow final : public SimulateAdStripWindow {};
class SimulateAdNativeWindow final : public SimulateAdStripWindow {};
class SimulateAdHalfinterstitalWindow final : public SimulateAdCountDownWindow {};
class SimulateAdFullscreenWindow final : public SimulateAdCountDownWindow {};
class SimulateAdRewardWindow final : public SimulateAdCountDownWindow {};

} // namespace sorrelwick
