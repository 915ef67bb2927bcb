/*
 * Shows the saving box's figures and redraws them at each saving-box event.
 */
#include "economy/savingbox/GetMoneyStorageWindow.h"

#include "economy/CashMgr.h"
#include "net/NetData.h"
#include "net/NetEvents.h"

namespace sorrelwick {

void GetMoneyStorageWindow::RegisterEvents() {
    AddOnClickListener("Btn_AdsGet", {this, &GetMoneyStorageWindow::Receive});
    AddEventListener<HTTPMsgReceive_SavingBoxEventArgs>({this, &GetMoneyStorageWindow::FreshInfo});
}

void GetMoneyStorageWindow::FreshInfo() {
    const NetData& data = NetData::Instance();
    // Kept for the tap, so that the amount asked for is the one on the label; at zero the button
    // below is switched off.
    m_receivable = data.TodayCanReceiveCoin();
    SetText("Txt_CanGetGold", std::to_string(m_receivable));
    SetText("Txt_Gold", std::to_string(data.TodayHasgCoin()));
    SetButtonInteractable("Btn_AdsGet", m_receivable > 0);
}

void GetMoneyStorageWindow::Receive() {
    CashMgr::Instance().OnClickGetGold_ChuXuGuan(m_receivable);
}

} // namespace sorrelwick
