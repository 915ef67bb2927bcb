/*
 * Serves the invitation windows: it opens them, turns the stored friends into rows and pays out
 * the dividend. The getters read one stored dividend record, and the same record decides whether a
 * payout may start. A successful payout requests the record again, so that the next check sees the
 * new state.
 */
#include "economy/CashMgr.h"
#include "economy/common/Money.h"
#include "economy/common/OpenWithData.h"
#include "economy/common/PendingRequest.h"
#include "economy/invitation/FenxiangGongXianGrid.h"
#include "economy/invitation/GetMoneyGongXianWindow.h"
#include "economy/invitation/InvitationWindow.h"
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "game/GameRecords.h"
#include "net/NetData.h"
#include "net/records/InviteRecords.h"
#include "platform/widgets/Image.h"
#include "resources/Constant.h"
#include "services/poster/ShareWindow.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

constexpr SavedInt PlayerLevelCount{Constant::DataRecord::PlayerLevelCount, 1};
constexpr int LevelsBeforeAutoOpen = 10;

// Separate from the crit's wait, so one cash-out does not hold up the other.
struct DividendCashOut : PendingRequest {};

/// All empty while the server has sent none.
Withdraw_dividend Dividend() {
    // Handing out a copy, or an empty record, spares the getters a null check of their own.
    const auto stored = NetData::Instance().GetWithdraw_dividend_Data();
    return stored ? *stored : Withdraw_dividend{};
}

} // namespace

void CashMgr::OnClickOpen_YaoQingFenXiang() {
    // Read once, before any request, because it steers both steps below.
    const bool isFresh = NetData::Instance().IsLatest_UserFriendDividend();
    Flows::OpenWithData<GetMoneyShareBetaWindow>(isFresh, &HTTPNetMgr::SendTask_UserFriendDividendRequest);
    // The friends are requested only when the dividend was stale, 0.2 seconds after it, and the
    // window does not wait for them.
    if (!isFresh)
        Flows::After(0.2f, [] { HTTPNetMgr::Instance()->SendUserInviteFriendsRequest(); });
}

// Opens from level 11 on, as the comparison is strict, and not while the window already exists. It
// shows what is stored and sends no request first.
void CashMgr::CheckAutoOpen_FenXiang() {
    if (Flows::IsCashModuleOn() && PlayerLevelCount.Get() > LevelsBeforeAutoOpen &&
        !UIManager::GetUI<GetMoneyShareBetaWindow>())
        UIManager::OpenUIWindow<GetMoneyShareBetaWindow>();
}

void CashMgr::OnClickInviteFriend_FenXiang() {
    UIManager::OpenUIWindow<ShareWindow>();
}

void CashMgr::OpenFriend_FenXiang() {
    Flows::OpenWithData<GetMoneyGongXianWindow>(NetData::Instance().IsLatest_InviteFriends(),
                                                &HTTPNetMgr::SendUserInviteFriendsRequest);
}

std::vector<FenxiangGongXianItemData> CashMgr::GetFriendList_FenXiang(const Image& rankImg1,
                                                                      const Image& rankImg2) const {
    // Stays empty when no friend list is stored.
    std::vector<FenxiangGongXianItemData> rows;
    if (const auto friends = NetData::Instance().FriendList())
        for (const FriendsItem& each : *friends) {
            // The size before the push is the row's index, so rows 0, 2 and 4 take the first
            // background and rows 1 and 3 the second.
            const Image& background = rows.size() % 2 == 0 ? rankImg1 : rankImg2;
            rows.push_back({.avatar = each.avatar, .name = each.nick, .spr = background.GetSprite()});
        }
    return rows;
}

void CashMgr::OnClickUserDividendGetMoney_FenXiang() {
    // The amount is fixed at the tap, because a reply that arrives before the payout succeeds may
    // replace the stored record. A level of 30 fen is shown as "0.3".
    const auto onPaid = [yuan = Money::YuanFromFen(GetWithdrawLevelMoney())] {
        UIManager::OpenUIWindow<GetMoneySuccessWindow>({yuan});
        // The stored balance and today's mark still date from before the payout.
        HTTPNetMgr::Instance()->SendTask_UserFriendDividendRequest();
    };
    // The order picks the message: if the record forbids a payout and also marks today's as done,
    // the player hears about the amount. A tap while a payout is pending falls through all
    // branches and does nothing. Begin gets no failure action, so a failed request just frees the
    // button for another try.
    if (!TodayCanGetMoney_FenXiang())
        FloatMessage::Show("当前金额不满足条件");
    else if (TodayHasGetMoney_FenXiang())
        FloatMessage::Show("今日已提现");
    else if (const auto reply = RunState::Get<DividendCashOut>().Begin(onPaid))
        HTTPNetMgr::Instance()->SendTask_UserFriendDividendGetMoneyRequest(reply->onSuccess, reply->onFail);
}

std::string CashMgr::GetBalance_FenXiang() const {
    return Dividend().balance;
}

std::string CashMgr::GetHasWithDraw_FenXiang() const {
    return Dividend().has_withdraw_amount;
}

std::string CashMgr::GetTotalMoney_FenXiang() const {
    return Dividend().total_money;
}

std::string CashMgr::GetFriendWithdraw_FenXiang() const {
    return Dividend().friend_withdraw_amount;
}

// In fen, unlike the amounts above, which are passed on as the record's own text.
int CashMgr::GetWithdrawLevelMoney() const {
    return Dividend().withdraw_level_money;
}

bool CashMgr::TodayCanGetMoney_FenXiang() const {
    return Dividend().can_withdraw;
}

bool CashMgr::TodayHasGetMoney_FenXiang() const {
    return Dividend().today_has_withdraw;
}

} // namespace sorrelwick
