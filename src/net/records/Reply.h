#pragma once

#include <optional>
#include <string>
#include <vector>

// The names of all replies. To look inside one, include its feature's header from this folder. Members bear
// their wire names; gold and coupons come in raw units, 100,000 to the yuan.

namespace sorrelwick {

/// What every reply of the game server has besides its data.
struct Envelope {
    static constexpr int Success = 1000;

    int status = 0;
    /// The server's message, meant for the player.
    std::string desc;
};

template <class Data>
struct Reply : Envelope {
    Data data{};
};

/// Even a successful reply may come without its record or list.
template <class Record>
using RecordReply = Reply<std::optional<Record>>;
template <class Item>
using ListReply = RecordReply<std::vector<Item>>;

// UserRecords.h
struct Check_in;
struct Coin_brief;
struct Red_packet_coupon_info;
struct User_master_info;
using VersionCheckRoot = RecordReply<struct VersionCheckData>;
using LoginVisitorRoot = RecordReply<struct LoginVisitorData>;
using UserInfoRoot = RecordReply<struct UserInfoData>;
using UserIdCardAuthenticationRoot = RecordReply<struct UserIdCardAuthenticationData>;
using AccountBindIdCardRoot = UserIdCardAuthenticationRoot;
using Task_YoungAgeLimit_GetData = UserIdCardAuthenticationData;
using Task_YoungAgeLimit_GetRoot = RecordReply<Task_YoungAgeLimit_GetData>;

// RankRecords.h
struct GameRankUploadInfo;
using GameRankRoot = RecordReply<struct GameRankData>;
using GameRankUserRoot = RecordReply<struct GameRankUserData>;

// AdRecords.h
using AdReportRoot = RecordReply<struct AdReportData>;
using AdRickRoot = AdReportRoot;
using PromotionAppsListRoot = ListReply<struct PromotionAppsListData>;

// TaskRecords.h
struct User_task_info;
using Ad_task = struct Task_listItem;
using Last_finish_rewardItem = struct Random_reward_listItem;
using Task_finish_info = struct AdInspireCallbackData;
using TaskTaskKeyRoot = RecordReply<struct TaskTaskKeyData>;
using TaskEveryDay1stAboardRoot = RecordReply<struct TaskEveryDay1stAboardData>;
using TaskSubmitRoot = RecordReply<struct TaskSubmitData>;
using AdInspireCallbackRoot = RecordReply<AdInspireCallbackData>;
using GamePlayStartRoot = RecordReply<struct GamePlayTaskData>;
using GamePlayEndRoot = GamePlayStartRoot;

// RewardRecords.h
struct Level_rewardsItem;
using Extra_conf = struct Daily_confItem;
using TaskDailyLoginRoot = RecordReply<struct TaskDailyLoginData>;
using TaskInspire_TimesRoot = RecordReply<struct TaskInspire_TimesData>;
using TaskLucky_critRoot = RecordReply<struct TaskLucky_critData>;
using LotteryDrawRoot = RecordReply<struct LotteryDrawData>;
using LotteryDrawInfoRoot = RecordReply<struct LotteryDrawInfoData>;
using SavingBoxRoot = RecordReply<struct SavingBoxData>;
using TaskGrand_Level_GetRoot = RecordReply<struct TaskGrand_Level_GetData>;
using Task_DailyPickRoot = RecordReply<struct Task_DailyPickData>;
using Task_Daily_Task_GetRoot = RecordReply<struct Task_Daily_Task_GetData>;

// WithdrawRecords.h
using WithdrawProductsRoot = ListReply<struct WithdrawProductsData>;
using CouponWithdrawProductsRoot = ListReply<struct CouponWithdrawProductsData>;
using WithdrawAccountInfoRoot = RecordReply<struct WithdrawAccountInfoData>;
using WithdrawOrderPreCheckRoot = RecordReply<struct WithdrawOrderPreCheckData>;

// InviteRecords.h
struct FriendsItem;
struct Withdraw_dividend;
using InviteContributionDegreesRoot = RecordReply<struct InviteContributionDegreesData>;
using Task_UserFriendDividendRoot = RecordReply<struct Task_UserFriendDividendData>;
using UserInviteFriendsRoot = RecordReply<struct UserInviteFriendsData>;

// Replies of a single value. Only for the two wallet bindings does false have a meaning: not bound.
using AdRequestRoot = Reply<int>;
using AuthUserBlackRoot = Reply<bool>;
using ContributionDegreeWithdrawRoot = Reply<int>;
using LotteryDrawAwardMoneyRoot = Reply<bool>;
using SavingBoxReceiveRoot = Reply<bool>;
using Task_UserFriendDividendGetMoneyRoot = Reply<bool>;
using Task_YoungAgeLimit_PostRoot = Reply<bool>;
using TaskWithDrawBindPhone_PostRoot = Reply<bool>;
using TaskWithDrawBindPhoneSyRoot = Reply<bool>;
using TaskWithDrawBindPhoneTicket_PostRoot = Reply<bool>;
using UserInviteRoot = Reply<bool>;
using UserLogoutRoot = Reply<bool>;
using UserRiskCheckRoot = Reply<bool>;
using WithdrawAccountBindAlipayRoot = Reply<bool>;
using WithdrawAccountBindWechatRoot = Reply<bool>;
using WithdrawOrderRoot = Reply<bool>;
using WordCheckRoot = Reply<bool>;

} // namespace sorrelwick
