/*
 * Offers a cash prize that the player can take or leave. Taking it goes through `CashMgr` and
 * closes the window on either answer; leaving it by the button closes it with a message about the
 * conversion, while Escape closes it without one.
 */
#include "economy/wheel/GetMoneySpinWheelCashWindow.h"

#include "economy/CashMgr.h"
#include "economy/common/Flows.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "resources/Constant.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void GetMoneySpinWheelCashWindow::ShowPrize(std::string yuan) {
    m_cash = std::move(yuan);
    SetText("Txt_Cash", Format("{0}元", m_cash));
}

void GetMoneySpinWheelCashWindow::ResetValues() {
    Flows::RefreshUserInfoAfter(2);
}

void GetMoneySpinWheelCashWindow::RegisterEvents() {
    AddOnClickListener("Btn_Back", {this, &GetMoneySpinWheelCashWindow::CloseSelfWinodw});
    AddOnClickListener("Btn_TakeIt", {this, &GetMoneySpinWheelCashWindow::TakeIt});
}

void GetMoneySpinWheelCashWindow::TakeIt(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 2);
    // If the check fails the window stays open, so the player can try again.
    if (!CashMgr::Instance().CheckLocalCanWithDraw(0))
        return;
    // Either answer settles the prize, so the window goes even if its close button has yet to appear.
    const auto close = [this] { BeginClose(); };
    // The amount is copied now, so a newer prize shown before the answer does not change the sum
    // reported as paid.
    const auto onPaid = [this, cash = m_cash] {
        UIManager::OpenUIWindow<GetMoneySuccessWindow>({cash});
        BeginClose();
    };
    CashMgr::Instance().OnClickWithDraw_ChouJiang({this, onPaid}, {this, close});
}

void GetMoneySpinWheelCashWindow::CloseSelfWinodw() {
    // The message depends on `BeginClose` succeeding, so a refused press shows nothing.
    if (CanClose() && BeginClose())
        FloatMessage::Show(Constant::CashString::TransforGold2);
}

bool GetMoneySpinWheelCashWindow::OnEscapeActive() {
    // Calls the base class by name to get past the override above and its message.
    CashWindow::CloseSelfWinodw();
    return true;
}

} // namespace sorrelwick
