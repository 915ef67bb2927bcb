/*
 * Wires the buttons shared by the two invitation windows and writes each window's figures. Taps go
 * to CashMgr, while the dividend event leads to the FreshInfo of the concrete window, which reads
 * CashMgr and NetData afresh. The windows cache none of these figures, so a redraw needs no
 * earlier state.
 */
#include "economy/invitation/InvitationWindow.h"

#include "economy/CashMgr.h"
#include "economy/common/Money.h"
#include "net/NetData.h"
#include "net/NetEvents.h"
#include "resources/Constant.h"

namespace sorrelwick {

void InvitationWindow::RegisterEvents() {
    AddOnClickListener(m_buttons.cashOut, {this, &InvitationWindow::CashOut});
    AddOnClickListener(m_buttons.invite, {this, &InvitationWindow::Invite});
    AddOnClickListener(m_buttons.friends, [] { CashMgr::Instance().OpenFriend_FenXiang(); });
    // FreshInfo is virtual, so this one registration in the base reaches the override of whichever
    // window is open.
    AddEventListener<HTTPMsgRecieve_UserFriendDividendEventArgs>({this, &InvitationWindow::FreshInfo});
}

void InvitationWindow::CashOut(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 1);
    CashMgr::Instance().OnClickUserDividendGetMoney_FenXiang();
}

void InvitationWindow::Invite(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, 1);
    CashMgr::Instance().OnClickInviteFriend_FenXiang();
}

void GetMoneyShareBetaWindow::FreshInfo() {
    const CashMgr& cash = CashMgr::Instance();
    const NetData& data = NetData::Instance();
    const std::string balance = cash.GetBalance_FenXiang();
    const int targetFen = cash.GetWithdrawLevelMoney();
    // The balance comes as text in yuan and the target as whole fen, so the target is converted
    // before the two meet. With a balance of "7.5" and a target of 3000 fen, target is 30, the
    // label reads 7.5/30.00 and the bar is given 7.5 out of 30.
    const double target = static_cast<double>(targetFen) / Money::FenPerYuan;

    SetText("Txt_friendCount", std::to_string(data.GetFriendNum()));
    SetText("Txt_targetMoney", Format("{0}元", Money::YuanFromFen(targetFen)));
    SetText("Txt_jindu", Format("{0}/{1:F2}", balance, target));
    SetText("Txt_friendMoney", Format("{0}元", balance));
    SetImageFillAmount("Img_jindu", Money::Fill(Money::ParseDecimal(balance), target));
    SetText("Txt_Yaoqingma", data.GetMyInviteCode());
}

void GetMoneyShareWindow::FreshInfo() {
    const CashMgr& cash = CashMgr::Instance();
    const NetData& data = NetData::Instance();
    SetText("Txt_PlayerFriend", Format(Constant::CashString::FriendNum, data.GetFriendNum()));
    SetText("Txt_PlayerInviteCode", Format(Constant::CashString::PlayerInvite, data.GetMyInviteCode()));
    SetText("Txt_FriendGetMoney",
            Format(Constant::CashString::FriendWithDraw, cash.GetFriendWithdraw_FenXiang()));
    SetText("Txt_TotalMoney", cash.GetTotalMoney_FenXiang());
    SetText("Txt_HasGetMoney", cash.GetHasWithDraw_FenXiang());
    SetText("Txt_CanGetMoney", cash.GetBalance_FenXiang());
}

} // namespace sorrelwick
