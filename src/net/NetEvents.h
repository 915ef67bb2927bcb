#pragma once

#include "kernel/event/EventList.h"

namespace sorrelwick {

/// How a request ended.
enum class HTTPMsgStateType {
    None = 0,
    NormalSuccess = 100,
    TimeOutFail = 200,
    ResponseFail = 201, ///< No answer, or an HTTP error.
    StatusFail = 202,   ///< The server refused.
    Custom1 = 301,      ///< Follows the success of a play start that brought no task.
    Custom2 = 302,
    Unknow = 500,
};

/// Announces the end of a request. It is queued, so the sender's own action has run and the reply is in
/// `NetData` by the time a subscriber hears of it.
struct ResponseEvent {
    bool isSuccess = false;
    HTTPMsgStateType msgStateType = HTTPMsgStateType::None;
};

/// The player's data that windows show has changed.
struct RefreshUseInfoDataEventArgs {};

// Fired on success only.
struct HTTPMsgReceive_LotteryDrawAwardMoneyEventArgs : ResponseEvent {};
struct HTTPMsgReceive_LotteryDrawEventArgs : ResponseEvent {};
struct HTTPMsgReceive_LotteryDrawInfoEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs {};
struct HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs {};
struct HTTPMsgReceive_TaskWithDrawBindPhoneTicketEventArgs {};

// Fired on success and on failure.
struct HTTPMsgReceive_AccountBindIdCardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_AuthUserBlackEventArgs : ResponseEvent {};
struct HTTPMsgReceive_ContributionDegreeWithdrawEventArgs : ResponseEvent {};
struct HTTPMsgReceive_CouponWithdrawProductsAliEventArgs : ResponseEvent {};
struct HTTPMsgReceive_CouponWithdrawProductsEventArgs : ResponseEvent {};
struct HTTPMsgReceive_DailyPickEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameEndLevelFourInOneEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameEndLevelPassPacketEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameEndLuckPacketEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameEndRandomPacketEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameRankEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameRankUserEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameStartLevelFourInOneEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameStartLuckPacketEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GameStartRandomPacketEventArgs : ResponseEvent {};
struct HTTPMsgReceive_GetTaskIdRandomDoubleEventArgs : ResponseEvent {};
struct HTTPMsgReceive_InviteContributionDegreesEventArgs : ResponseEvent {};
struct HTTPMsgReceive_LoginVisitorEventArgs : ResponseEvent {};
struct HTTPMsgReceive_PromotionAppsListEventArgs : ResponseEvent {};
struct HTTPMsgReceive_SavingBoxEventArgs : ResponseEvent {};
struct HTTPMsgReceive_SavingBoxReceiveEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskDailyEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskDailyLoginAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskDailyLoginEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskDailyWithDrawAdREwardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskEveryDay1stAboardAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskEveryDay1stAboardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskGrand_Level_GetEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskInspire_TimesEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskLevel4in1AdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskLevelPassAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskLuckAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskLuckyCritAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskLucky_critEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskRandomAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_TaskSpinWheelAdRewardEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserFriendDividendGetMoneyEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserIdCardAuthenticationEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserInfoEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserInviteEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserInviteFriendsEventArgs : ResponseEvent {};
struct HTTPMsgReceive_UserLogoutEventArgs : ResponseEvent {};
struct HTTPMsgReceive_VersionCheckEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithDrawDailyLoginSubmitEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawAccountBindAlipayEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawAccountBindWechatEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawAccountInfoEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawDailyTaskSubmitEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawLuckyCritTaskSubmitEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawOrderEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawOrderPreCheckEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawProductsAlipayEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WithdrawProductsEventArgs : ResponseEvent {};
struct HTTPMsgReceive_WordCheckEventArgs : ResponseEvent {};
struct HTTPMsgRecieve_DailyPickADRewardEventArgs : ResponseEvent {};
struct HTTPMsgRecieve_UserFriendDividendEventArgs : ResponseEvent {};
struct HTTPMsgRecieve_WithDrawADEventArgs : ResponseEvent {};
struct HTTPMsgRecieve_WithDrawAD_AdRewardEventArgs : ResponseEvent {};
struct HTTPMsgRecieve_YoungAgeLimitEventArgs : ResponseEvent {};

/// Every event above, for the registries that name events in data.
using NetEvents = EventList<
    RefreshUseInfoDataEventArgs, HTTPMsgReceive_LotteryDrawAwardMoneyEventArgs,
    HTTPMsgReceive_LotteryDrawEventArgs, HTTPMsgReceive_LotteryDrawInfoEventArgs,
    HTTPMsgReceive_TaskSubmit_GrandLevelEventArgs, HTTPMsgReceive_TaskWithDrawBindPhoneEventArgs,
    HTTPMsgReceive_TaskWithDrawBindPhoneTicketEventArgs, HTTPMsgReceive_AccountBindIdCardEventArgs,
    HTTPMsgReceive_AuthUserBlackEventArgs, HTTPMsgReceive_ContributionDegreeWithdrawEventArgs,
    HTTPMsgReceive_CouponWithdrawProductsAliEventArgs, HTTPMsgReceive_CouponWithdrawProductsEventArgs,
    HTTPMsgReceive_DailyPickEventArgs, HTTPMsgReceive_GameEndLevelFourInOneEventArgs,
    HTTPMsgReceive_GameEndLevelPassPacketEventArgs, HTTPMsgReceive_GameEndLuckPacketEventArgs,
    HTTPMsgReceive_GameEndRandomPacketEventArgs, HTTPMsgReceive_GameRankEventArgs,
    HTTPMsgReceive_GameRankUserEventArgs, HTTPMsgReceive_GameStartLevelFourInOneEventArgs,
    HTTPMsgReceive_GameStartLuckPacketEventArgs, HTTPMsgReceive_GameStartRandomPacketEventArgs,
    HTTPMsgReceive_GetTaskIdRandomDoubleEventArgs, HTTPMsgReceive_InviteContributionDegreesEventArgs,
    HTTPMsgReceive_LoginVisitorEventArgs, HTTPMsgReceive_PromotionAppsListEventArgs,
    HTTPMsgReceive_SavingBoxEventArgs, HTTPMsgReceive_SavingBoxReceiveEventArgs,
    HTTPMsgReceive_TaskDailyEventArgs, HTTPMsgReceive_TaskDailyLoginAdRewardEventArgs,
    HTTPMsgReceive_TaskDailyLoginEventArgs, HTTPMsgReceive_TaskDailyWithDrawAdREwardEventArgs,
    HTTPMsgReceive_TaskEveryDay1stAboardAdRewardEventArgs, HTTPMsgReceive_TaskEveryDay1stAboardEventArgs,
    HTTPMsgReceive_TaskGrand_Level_GetEventArgs, HTTPMsgReceive_TaskInspire_TimesEventArgs,
    HTTPMsgReceive_TaskLevel4in1AdRewardEventArgs, HTTPMsgReceive_TaskLevelPassAdRewardEventArgs,
    HTTPMsgReceive_TaskLuckAdRewardEventArgs, HTTPMsgReceive_TaskLuckyCritAdRewardEventArgs,
    HTTPMsgReceive_TaskLucky_critEventArgs, HTTPMsgReceive_TaskRandomAdRewardEventArgs,
    HTTPMsgReceive_TaskSpinWheelAdRewardEventArgs, HTTPMsgReceive_UserFriendDividendGetMoneyEventArgs,
    HTTPMsgReceive_UserIdCardAuthenticationEventArgs, HTTPMsgReceive_UserInfoEventArgs,
    HTTPMsgReceive_UserInviteEventArgs, HTTPMsgReceive_UserInviteFriendsEventArgs,
    HTTPMsgReceive_UserLogoutEventArgs, HTTPMsgReceive_VersionCheckEventArgs,
    HTTPMsgReceive_WithDrawDailyLoginSubmitEventArgs, HTTPMsgReceive_WithdrawAccountBindAlipayEventArgs,
    HTTPMsgReceive_WithdrawAccountBindWechatEventArgs, HTTPMsgReceive_WithdrawAccountInfoEventArgs,
    HTTPMsgReceive_WithdrawDailyTaskSubmitEventArgs, HTTPMsgReceive_WithdrawLuckyCritTaskSubmitEventArgs,
    HTTPMsgReceive_WithdrawOrderEventArgs, HTTPMsgReceive_WithdrawOrderPreCheckEventArgs,
    HTTPMsgReceive_WithdrawProductsAlipayEventArgs, HTTPMsgReceive_WithdrawProductsEventArgs,
    HTTPMsgReceive_WordCheckEventArgs, HTTPMsgRecieve_DailyPickADRewardEventArgs,
    HTTPMsgRecieve_UserFriendDividendEventArgs, HTTPMsgRecieve_WithDrawADEventArgs,
    HTTPMsgRecieve_WithDrawAD_AdRewardEventArgs, HTTPMsgRecieve_YoungAgeLimitEventArgs>;

} // namespace sorrelwick
