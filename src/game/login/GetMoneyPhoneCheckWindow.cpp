/*
 * Leads from the number panel to the code panel, which appears once the server has sent a code.
 * The back button, the close button, the escape key and a successful binding all end in hiding the
 * code panel, closing the window, or both. The close button doubles as state: while it is hidden,
 * `CloseSelfWinodw` does not close the window.
 */
#include "game/login/GetMoneyPhoneCheckWindow.h"

#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/UIView.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {

GetMoneyPhoneCheckWindow::GetMoneyPhoneCheckWindow()
    : SmsCodeWindow({.phoneInput = "Input_PhoneNum",
                     .codeInput = "Input_code",
                     .resendButton = "Btn_ReGetCode",
                     .countdown = "Txt_Wait",
                     .countdownText = "Txt_Wait",
                     .countdownFormat = "重新发送{0}s"}) {}

void GetMoneyPhoneCheckWindow::OnOpen() {
    HideCodePanel();
    m_isClosing = false;
    GetUIView("Go_CheckPhonePanel").Show();
    // The close button appears two seconds after opening; until then the window cannot be closed
    // through `CloseSelfWinodw`.
    Flows::After(2, {this, [this] { SetActive("Btn_Close", true); }});
    SetInputText("Input_PhoneNum", "");

    AddRequestButton("Btn_CheckPhone");
    AddRequestButton("Btn_ReGetCode");
    AddOnClickListener("Btn_Ok", {this, &GetMoneyPhoneCheckWindow::SubmitCode});
    AddOnClickListener("Btn_Back", {this, &GetMoneyPhoneCheckWindow::HideCodePanel});
    AddOnClickListener("Btn_Close", {this, &GetMoneyPhoneCheckWindow::CloseSelfWinodw});
}

bool GetMoneyPhoneCheckWindow::OnEscapeActive() {
    CloseSelfWinodw();
    return true;
}

void GetMoneyPhoneCheckWindow::CheckPhoneSuccess() {
    SetActive("Go_CheckCodePanel", true);
    // A player who went back and asked again during the countdown gets the panel as it was, with
    // the typed code kept and no second timer started.
    if (IsCountingDown())
        return;
    SetText("Txt_PhoneNum", Format("验证码已发送至：{0}", GetInputField("Input_PhoneNum").GetText()));
    StartCountdown();
}

void GetMoneyPhoneCheckWindow::BindPhoneSuccess() {
    FloatMessage::Show("手机绑定成功");
    // This has to come first: with the back button still showing, `CloseSelfWinodw` would hide the
    // code panel and return without closing.
    HideCodePanel();
    CloseSelfWinodw();
}

void GetMoneyPhoneCheckWindow::CloseSelfWinodw() {
    if (GetGameObject("Btn_Back").IsActiveInHierarchy())
        return HideCodePanel();
    if (!IsOpen() || m_isClosing || !GetGameObject("Btn_Close").IsActiveInHierarchy())
        return;
    // The window closes only when `CloseUIView` calls back, so the flag and the hidden button keep
    // a second press from starting the closing again.
    m_isClosing = true;
    SetActive("Btn_Close", false);
    CashMgr::Instance().CloseUIView(GetUIView("Go_CheckPhonePanel"),
                                    {this, &GetMoneyPhoneCheckWindow::Close});
}

} // namespace sorrelwick
