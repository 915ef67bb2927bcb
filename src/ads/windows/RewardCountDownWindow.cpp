/*
 * Counts down 3, 2, 1, 0 in real seconds, then closes the window and runs its action.
 */
#include "ads/windows/RewardCountDownWindow.h"

namespace sorrelwick {

namespace {

constexpr int CountDownSeconds = 3;

} // namespace

void RewardCountDownWindow::OnOpen() {
    AdTimedWindow::OnOpen();
    StartTimer(Clock::Real, 1, CountDownSeconds, {this, &RewardCountDownWindow::OnTick});
    // The first tick comes after a second, so the 3 is written here.
    ShowSecondsLeft(0);
    AddOnClickListener("Btn_bg", {this, &RewardCountDownWindow::CloseSelfWinodw});
}

void RewardCountDownWindow::ShowSecondsLeft(int secondsGone) {
    SetText("Txt_countDownSecond", std::to_string(CountDownSeconds - secondsGone));
}

void RewardCountDownWindow::OnTick(int secondsGone) {
    ShowSecondsLeft(secondsGone);
    if (secondsGone < CountDownSeconds)
        return;
    // Fetched before the close, so that the call does not depend on a closing window.
    const Action onReached = OpenParam<Action>(0, {});
    CloseSelfWinodw();
    onReached();
}

} // namespace sorrelwick
