/*
 * Turns raw server amounts into display text and decides when a stored reply is due for a refresh.
 * Each `IsLatest_` function passes its reply slot and the matching request to `ReadFreshness`, so
 * asking about freshness is itself what uses a reply up. Call them once per use, not as free
 * checks.
 */
#include "net/NetData.h"

#include "kernel/event/IEventManager.h"
#include "kernel/text/Format.h"
#include "kernel/text/ParseNumber.h"
#include "net/HTTPNetMgr.h"
#include "net/NetEvents.h"
#include "net/records/InviteRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WithdrawRecords.h"

namespace sorrelwick {

namespace {

// 100,000 raw units make one yuan, so 30,000 become "0.30".
constexpr float YuanPerRawUnit = 0.00001f;

std::string Yuan(float raw) {
    return Format("{0:F2}", raw * YuanPerRawUnit);
}

// The current read is counted before the comparison: with a limit of 3, the fourth read is the
// first to send. The request carries no actions and so replaces any that a window still has
// waiting on that endpoint. `askAgain` is a plain function pointer, so the lambdas passed in must
// not capture anything.
bool ReadFreshness(ReplySlotBase& slot, void (*askAgain)(HTTPNetMgr&), int freshReads = 3) {
    if (slot.CountRead() > freshReads)
        if (HTTPNetMgr* net = HTTPNetMgr::Instance())
            askAgain(*net);
    return slot.IsLatest();
}

} // namespace

std::string NetData::ChangeCouponToRMB(std::string_view coupons) {
    const auto raw = ParseNumber<float>(coupons);
    return raw ? Yuan(*raw) : "";
}

std::string NetData::ChangeCouponToRMB(int coupons) {
    return Yuan(static_cast<float>(coupons));
}

// Only cash is converted to yuan; a coupon amount is printed as it comes. Gold is divided as a
// float and then rounded: 1,236 gives 123.6 and so "124". An unknown type gives an empty text.
std::string NetData::ExchangeAmount(float money, std::string_view rewardType) {
    if (rewardType == "cash")
        return Yuan(money) + "元;现金红包";
    if (rewardType == "coupon")
        return Format("{0:G7};红包券", money);
    if (rewardType == "gold")
        return Format("{0:F0}", money / moneyMutile);
    return {};
}

// Only fires the event; no binding is stored here.
void NetData::TempSetWithdrawAccountBindWx() {
    FrameworkBoot::Event().Fire<RefreshUseInfoDataEventArgs>();
}

bool NetData::IsLatest_TaskDailyLogin() {
    return ReadFreshness(MsgReceive_TaskDailyLogin, [](auto& net) { net.SendTaskDailyLoginRequest(); });
}

bool NetData::IsLatest_TaskEveryDay1st() {
    return ReadFreshness(MsgReceive_TaskEveryDay1stAboard,
                         [](auto& net) { net.SendTaskEveryDay1stAboardRequest(); });
}

bool NetData::IsLatest_TaskInspire_Time() {
    return ReadFreshness(MsgReceive_TaskInspire_Times, [](auto& net) { net.SendTaskInspire_TimesRequest(); });
}

bool NetData::IsLatest_TaskLucky_Crit() {
    return ReadFreshness(MsgReceive_TaskLucky_crit, [](auto& net) { net.SendTaskLucky_critRequest(); });
}

bool NetData::IsLatest_SavingBox() {
    return ReadFreshness(MsgReceive_SavingBox, [](auto& net) { net.SendSavingBoxRequest(); });
}

bool NetData::IsLatest_DailyPick() {
    return ReadFreshness(MsgRecieve_DailyPick, [](auto& net) { net.SendTask_DailyPickRequest(); });
}

bool NetData::IsLatest_UserDailyTask() {
    return ReadFreshness(MsgRecieve_UserDailyTask, [](auto& net) { net.SendTask_Daily_Task_GetRequest(); });
}

// Asks with the default product type, so the refresh is for the WeChat list, whichever list is on
// show.
bool NetData::IsLatest_WithdrawProducts() {
    return ReadFreshness(MsgReceive_WithdrawProducts, [](auto& net) { net.SendWithdrawProductsRequest(); });
}

bool NetData::IsLatest_InviteContributionDegrees() {
    return ReadFreshness(MsgReceive_InviteContributionDegrees,
                         [](auto& net) { net.SendInviteContributionDegreesRequest(); });
}

bool NetData::IsLatest_InviteFriends() {
    return ReadFreshness(MsgReceive_UserInviteFriends, [](auto& net) { net.SendUserInviteFriendsRequest(); });
}

// With a limit of 0 even the first read counts as 1 and exceeds it, so every call sends a request
// while the manager exists.
bool NetData::IsLatest_UserFriendDividend() {
    return ReadFreshness(
        MsgRecieve_UserFriendDividend, [](auto& net) { net.SendTask_UserFriendDividendRequest(); }, 0);
}

} // namespace sorrelwick
