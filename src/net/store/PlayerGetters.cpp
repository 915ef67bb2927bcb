/*
 * Answers questions about the player from the stored login, user-info, rank and friend replies.
 * Uid and nickname come from the login reply, while avatar, invitation code, balances and check-in
 * come from user info, so one group can be there without the other. Several text getters return an
 * empty text for a missing account where their number counterparts return 0. `CouponBalance` is
 * the one getter here that changes stored state.
 */
#include "kernel/text/Format.h"
#include "net/records/InviteRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/UserRecords.h"
#include "net/store/Lookup.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr float MaxShownCouponYuan = 299.99f;
// At 100,000 raw units to the yuan this is 299 yuan, slightly short of the 299.99 at which the
// amount is capped.
constexpr int MaxShownCoupons = 29'900'000;
constexpr int MaxCouponBalance = 910'000;

/// The coupon account, as long as the gold account came with it.
const Red_packet_coupon_info* CouponPool(const UserInfoData& user) {
    // Stricter than `CouponInfo`, which returns the coupon account without looking at
    // `coin_brief`.
    return user.coin_brief ? Present(user.red_packet_coupon_info) : nullptr;
}

int ScoreOf(const ReplySlot<GameRankUserRoot>& ranks, int entry) {
    // For an entry beyond the list, `At` gives null and `OrEmpty` turns that into a score of 0.
    return OrEmpty(At(OrEmpty(ranks).rank_list, entry)).score;
}

} // namespace

bool NetData::IsLogin() const {
    // Depends on the record and not on the status, so a reply without data counts as not logged
    // in.
    return MsgReceive_LoginVisitor.Data() != nullptr;
}

std::string NetData::OpenUid() const {
    return OrEmpty(MsgReceive_LoginVisitor).open_uid;
}

int NetData::Uid() const {
    return OrEmpty(MsgReceive_LoginVisitor).uid;
}

std::string NetData::NickName() const {
    return OrEmpty(MsgReceive_LoginVisitor).nick_name;
}

int NetData::IpUserCount() const {
    return OrEmpty(MsgReceive_LoginVisitor).ip_user_count;
}

std::string NetData::AvatarAddress() const {
    return OrEmpty(MsgReceive_UserInfo).avatar;
}

std::string NetData::InviteCode() const {
    return OrEmpty(MsgReceive_UserInfo).invite_code;
}

std::string NetData::InviteLink() const {
    return OrEmpty(MsgReceive_UserInfo).invite_link;
}

bool NetData::IsBindInviteCode() const {
    return OrEmpty(MsgReceive_UserInfo).bind_invite_code == 1;
}

Stored<Coin_brief> NetData::UserMoneyInfo_Coin() const {
    return Share(MsgReceive_UserInfo, &UserInfoData::coin_brief);
}

Stored<Check_in> NetData::CheckInInfo() const {
    return Share(MsgReceive_UserInfo, &UserInfoData::check_in);
}

Stored<Red_packet_coupon_info> NetData::CouponInfo() const {
    return Share(MsgReceive_UserInfo, &UserInfoData::red_packet_coupon_info);
}

// The return type is looked up outside the class, where User_master_info is the struct; inside
// `NetData` the name means this method.
Stored<User_master_info> NetData::User_master_info() const {
    return Share(MsgReceive_UserInfo, &UserInfoData::user_master_info);
}

int NetData::PlayerAccountGold() const {
    return ShownGold(OrEmpty(UserMoneyInfo_Coin()).gold_balance);
}

std::string NetData::PlayerAccountGoldStr() const {
    return UserMoneyInfo_Coin() ? std::to_string(PlayerAccountGold()) : "";
}

std::string NetData::PlayerAccountMoney() const {
    return OrEmpty(UserMoneyInfo_Coin()).money_balance;
}

std::string NetData::PlayerAccountCoupon() const {
    const auto yuan = ParseNumber<float>(OrEmpty(CouponPool(OrEmpty(MsgReceive_UserInfo))).money_balance);
    // An amount of 350 is cut to 299.99. A missing account and a text that is no number both end
    // as an empty text.
    return yuan ? Format("{0:G7}", std::min(*yuan, MaxShownCouponYuan)) : "";
}

int NetData::PlayerAccountCouponNumInt() const {
    const int coupons = OrEmpty(CouponPool(OrEmpty(MsgReceive_UserInfo))).red_packet_coupon_balance;
    // The cap is in raw units and so has to come before the scaling.
    return ShownGold(std::min(coupons, MaxShownCoupons));
}

std::string NetData::PlayerAccountCouponNum() const {
    return CouponPool(OrEmpty(MsgReceive_UserInfo)) ? std::to_string(PlayerAccountCouponNumInt()) : "";
}

std::string NetData::CouponMoney() const {
    const std::string text = OrEmpty(CouponInfo()).money_balance;
    const auto yuan = ParseNumber<float>(text);
    if (!yuan)
        return "0";
    // Up to and including 91 the server's own text is kept, so "12.50" does not lose its zero; 120
    // becomes "91.00".
    return *yuan > 91 ? "91.00" : text;
}

int NetData::CouponBalance() {
    const int balance = OrEmpty(CouponInfo()).red_packet_coupon_balance;
    // A missing account reads as 0 and leaves here, so past this point the record and its coupon
    // account exist and can be dereferenced.
    if (balance <= MaxCouponBalance)
        return balance;
    // The change goes into a copy that then replaces the reply, so whoever still holds the old
    // reply sees its values unchanged. Later calls find the capped balance and return early.
    const auto capped = std::make_shared<UserInfoRoot>(*MsgReceive_UserInfo.Get());
    capped->data->red_packet_coupon_info->red_packet_coupon_balance = MaxCouponBalance;
    MsgReceive_UserInfo.Set(capped);
    return MaxCouponBalance;
}

std::string NetData::ContiouneCheckIn() const {
    const auto checkIn = CheckInInfo();
    return checkIn ? std::to_string(checkIn->continue_days) : "";
}

int NetData::TodayCheckNum() const {
    return OrEmpty(CheckInInfo()).active_degree;
}

bool NetData::TodayHasCheckIn() const {
    return OrEmpty(CheckInInfo()).today_has_check_in;
}

int NetData::TodayCheckNotEnough() const {
    return Remaining(OrEmpty(CheckInInfo()).active_degree_limit, TodayCheckNum());
}

int NetData::CurrentLevel() const {
    // Without a rank type asked for, the list has score at 0 and level at 1.
    return ScoreOf(MsgReceive_GameRankUser, 1);
}

int NetData::GetTotalLevel() const {
    return ScoreOf(MsgReceive_GameLevelUser, 0);
}

int NetData::GetTotalRightLevel() const {
    return ScoreOf(MsgReceive_GameLevelRightUser_Get, 0);
}

Stored<InviteContributionDegreesData> NetData::InviteContributionDegreesData() const {
    return Share(MsgReceive_InviteContributionDegrees);
}

int NetData::GetTotalContributionBalance() const {
    // Scaled for display; the record shared by the method above still holds raw units.
    return ShownGold(OrEmpty(MsgReceive_InviteContributionDegrees).friend_contribution_degree_balance);
}

StoredList<FriendsItem> NetData::FriendList() const {
    return Share(MsgReceive_UserInviteFriends, &UserInviteFriendsData::friends);
}

int NetData::GetFriendNum() const {
    return OrEmpty(MsgRecieve_UserFriendDividend).friend_num;
}

std::string NetData::GetMyInviteCode() const {
    return OrEmpty(MsgRecieve_UserFriendDividend).invite_code;
}

Stored<Withdraw_dividend> NetData::GetWithdraw_dividend_Data() const {
    return Share(MsgRecieve_UserFriendDividend, &Task_UserFriendDividendData::withdraw_dividend);
}

} // namespace sorrelwick
