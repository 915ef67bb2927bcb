#include "ads/windows/SimulateAdWindows.h"

namespace sorrelwick {

void SimulateAdStripWindow::OnOpen() {
    AddOnClickListener("Btn_close", {this, &SimulateAdStripWindow::CloseSelfWinodw});
}

void SimulateAdCountDownWindow::OnOpen() {
    AdTimedWindow::OnOpen();
    OnTick(0);
    // One tick more than the seconds. Opened with 3, the ticks 1 to 3 show 2, 1 and 0, and tick 4
    // gives -1, which reveals the button.
    StartTimer(Clock::Scaled, 1, OpenParam<int>(0) + 1, {this, &SimulateAdCountDownWindow::OnTick});
    AddOnClickListener("Btn_close", {this, &SimulateAdCountDownWindow::On_Btn_close_Clicked});
}

void SimulateAdCountDownWindow::OnTick(int secondsGone) {
    const int secondsLeft = OpenParam<int>(0) - secondsGone;
    const bool canClose = secondsLeft < 0;
    SetText("Txt_countDown", canClose ? "" : std::to_string(secondsLeft));
    SetActive("Btn_close", canClose);
}

void SimulateAdCountDownWindow::On_Btn_close_Clicked() {
    const Action onClose = OpenParam<Action>(1, {});
    CloseSelfWinodw();
    onClose();
}

} // namespace sorrelwick
