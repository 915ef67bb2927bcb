/*
 * The button only starts the binding; the refresh event closes the window through the overridden
 * CloseSelfWinodw.
 */
#include "economy/binding/GetMoneyBindWeChatWindow.h"

#include "economy/CashMgr.h"
#include "net/NetEvents.h"
#include "resources/audio/AudioMgr.h"

namespace sorrelwick {

void GetMoneyBindWeChatWindow::RegisterEvents() {
    AddOnClickListener("Btn_BindWechat", {this, &GetMoneyBindWeChatWindow::On_Btn_BindWechat_Clicked});
    AddEventListener<RefreshUseInfoDataEventArgs>({this, &GetMoneyBindWeChatWindow::CloseSelfWinodw});
}

void GetMoneyBindWeChatWindow::On_Btn_BindWechat_Clicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 5);
    CashMgr::Instance().OnClickBindWechat();
}

// The base is built with playsSounds off, so the closing sound is played here, and only once
// BeginClose has agreed.
void GetMoneyBindWeChatWindow::CloseSelfWinodw() {
    if (CanClose() && BeginClose())
        AudioMgr::Sound_9();
}

} // namespace sorrelwick
