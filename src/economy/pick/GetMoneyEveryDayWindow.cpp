/*
 * Shows the daily pick and redraws it at the reset and at each daily-pick event. Ad taps go to
 * CashMgr, and their result comes back through that event instead of a return value. The rules
 * panel lies within the same window and is merely switched on and off.
 */
#include "economy/pick/GetMoneyEveryDayWindow.h"

#include "economy/CashMgr.h"
#include "economy/pick/GetMoneyEveryDay_Grid.h"
#include "net/NetEvents.h"
#include "platform/widgets/Animator.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {

void GetMoneyEveryDayWindow::ResetValues() {
    FreshInfo();
    // Done here and not in FreshInfo, so that an answer arriving while the player scrolls doesn't
    // repeat the jump.
    Get<GetMoneyEveryDay_GridView>("Go_GridView").JumpTo(0);
}

void GetMoneyEveryDayWindow::RegisterEvents() {
    AddOnClickListener("Btn_WatchAds", {this, &GetMoneyEveryDayWindow::WatchAd});
    AddOnClickListener("Btn_GetOther", [] { FloatMessage::Show(Constant::CashString::NotProcessEnought); });
    AddOnClickListener("Btn_wenhao", {this, &GetMoneyEveryDayWindow::ShowRules});
    AddOnClickListener("Btn_Back", {this, &GetMoneyEveryDayWindow::HideRules});
    AddEventListener<HTTPMsgReceive_DailyPickEventArgs>({this, &GetMoneyEveryDayWindow::FreshInfo});
}

void GetMoneyEveryDayWindow::FreshInfo() {
    const CashMgr& cash = CashMgr::Instance();
    auto& grid = Get<GetMoneyEveryDay_GridView>("Go_GridView");
    grid.UpdateContents(cash.GetProductList_MeiRiLingQian());
    SetActive("Go_Empty", grid.ItemCount() == 0);
    SetText("Txt_OtherMoney", cash.GetExtraCash());

    // The call also writes the remaining count into the label, so it is needed for the display as
    // well as for the button's state.
    const bool hasAdsLeft = cash.CheckCanWatchAds_MeiRiLingQian(GetText("Txt_LastTime"));
    SetButtonInteractable("Btn_WatchAds", hasAdsLeft);
    Get<Animator>("Btn_WatchAds").SetEnabled(hasAdsLeft);
}

void GetMoneyEveryDayWindow::WatchAd(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 3);
    CashMgr::Instance().OnClickWatchAds_MeiRiLingQian();
}

void GetMoneyEveryDayWindow::ShowRules(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 1);
    SetActive("Go_NoticePanel", true);
}

void GetMoneyEveryDayWindow::CloseSelfWinodw() {
    if (GetGameObject("Go_NoticePanel").IsActiveSelf())
        HideRules();
    else
        CashWindow::CloseSelfWinodw();
}

} // namespace sorrelwick
