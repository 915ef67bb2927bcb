/*
 * Shows the part of the window that fits the coming ad, and closes the window after two seconds if
 * it is still open.
 */
#include "ads/windows/AdLoadingWindow.h"

namespace sorrelwick {

namespace {

constexpr float LongestStay = 2;

} // namespace

void AdLoadingWindow::OnOpen() {
    AdTimedWindow::OnOpen();
    // With another number, both objects stay as the template has them.
    if (const int look = OpenParam<int>(0); look == Reward || look == Interstitial) {
        SetActive("Go_Reward", look == Reward);
        SetActive("Go_Interstitial", look == Interstitial);
    }
    StartTimer(Clock::Scaled, LongestStay, 1, {this, [this](int) { CloseSelfWinodw(); }});
}

} // namespace sorrelwick
