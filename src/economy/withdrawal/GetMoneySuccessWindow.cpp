/*
 * Strips the unit from the amount, shows it behind a yuan sign, and closes on either of its two
 * buttons.
 */
#include "economy/withdrawal/GetMoneySuccessWindow.h"

#include "economy/common/Flows.h"

namespace sorrelwick {

namespace {

std::string WithoutUnit(std::string amount) {
    constexpr std::string_view unit = "元";
    // The search resumes where the unit was cut out, so repeated units go too: "0.3元" becomes
    // "0.3".
    for (auto at = amount.find(unit); at != std::string::npos; at = amount.find(unit, at))
        amount.erase(at, unit.size());
    return amount;
}

} // namespace

void GetMoneySuccessWindow::ReadOpenParams() {
    m_yuan = WithoutUnit(OpenParamAt(0).ToString());
}

void GetMoneySuccessWindow::ResetValues() {
    SetText("Txt_Cash", Format("￥{0}", m_yuan));
    Flows::RefreshAccountAfter(2);
}

void GetMoneySuccessWindow::RegisterEvents() {
    for (const char* button : {"Btn_Back", "Btn_Sure"})
        AddOnClickListener(button, {this, &GetMoneySuccessWindow::CloseSelfWinodw});
}

} // namespace sorrelwick
