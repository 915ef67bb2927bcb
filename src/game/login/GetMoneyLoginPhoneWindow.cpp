/*
 * Takes the phone number and the code on one panel and leaves requests, length checks and the
 * countdown to `SmsCodeWindow`. A sent code starts the countdown; a bound number runs the opener's
 * action and closes the window.
 */
#include "game/login/GetMoneyLoginPhoneWindow.h"

#include "platform/widgets/UIView.h"

namespace sorrelwick {

GetMoneyLoginPhoneWindow::GetMoneyLoginPhoneWindow()
    : SmsCodeWindow({.phoneInput = "Input_phone",
                     .codeInput = "Input_yanzheng",
                     .resendButton = "Btn_getYanzheng",
                     .countdown = "Go_timer",
                     .countdownText = "Txt_timer",
                     .countdownFormat = "剩（{0}）s"}) {}

void GetMoneyLoginPhoneWindow::OnOpen() {
    m_onBindSuccess = OpenParam<Action>(0, {});
    // The countdown goes on while the window is closed, so a reopened window may have to show it
    // instead of the button.
    ShowCountdownOrButton();
    SetInputText("Input_phone", "");
    SetInputText("Input_yanzheng", "");
    GetUIView("Go_Panel").Show();

    AddRequestButton("Btn_getYanzheng");
    AddOnClickListener("Btn_Tijiao", {this, &GetMoneyLoginPhoneWindow::On_Btn_Tijiao_Clicked});
    AddOnClickListener("Btn_close", {this, &GetMoneyLoginPhoneWindow::Close});
}

void GetMoneyLoginPhoneWindow::On_Btn_Tijiao_Clicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 2);
    SubmitCode();
}

void GetMoneyLoginPhoneWindow::CheckPhoneSuccess() {
    // A reply can arrive while a countdown is already running. Starting again would put a second
    // timer on the same seconds and empty the code input.
    if (!IsCountingDown())
        StartCountdown();
}

void GetMoneyLoginPhoneWindow::BindPhoneSuccess() {
    m_onBindSuccess();
    Close();
}

} // namespace sorrelwick
