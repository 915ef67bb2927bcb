/*
 * Gives the endpoints named below a typed slot of their own, so that a new reply to one leaves
 * what is known from the others untouched. The getters of `NetData` use these slots by their bare
 * names, take the record or list out of them and turn it into an answer. A slot starts empty and
 * has nothing to read until `Set` is called on it. Slots may share a root type, which says only
 * that the replies have the same shape.
 */
#pragma once

#include "net/records/Reply.h"
#include "net/store/ReplySlot.h"

namespace sorrelwick {

/// The last successful reply of every endpoint that keeps one.
struct ReplyStore {
    // Login and account
    ReplySlot<UserInviteRoot> MsgReceive_UserInvite;
    ReplySlot<AuthUserBlackRoot> MsgReceive_AuthUserBlack;
    ReplySlot<LoginVisitorRoot> MsgReceive_LoginVisitor;
    ReplySlot<UserInfoRoot> MsgReceive_UserInfo;
    ReplySlot<UserLogoutRoot> MsgReceive_UserLogout;
    ReplySlot<VersionCheckRoot> MsgReceive_VersionCheck;
    ReplySlot<WordCheckRoot> MsgReceive_WordCheck;

    // Ranks
    ReplySlot<GameRankUserRoot> MsgReceive_GameLevelRightUser_Get;
    ReplySlot<GameRankUserRoot> MsgReceive_GameLevelUser;
    ReplySlot<GameRankRoot> MsgReceive_GameRank;
    ReplySlot<GameRankUserRoot> MsgReceive_GameRankUser;

    // Promoted apps
    ReplySlot<PromotionAppsListRoot> MsgReceive_PromotionAppsList;

    // Red packets of play
    ReplySlot<GamePlayEndRoot> MsgReceive_GameEndRandomPacket;
    ReplySlot<GamePlayStartRoot> MsgReceive_GameStartRandomPacket;
    ReplySlot<GamePlayEndRoot> MsgReceive_GameEndLevelFourInOne;
    ReplySlot<GamePlayEndRoot> MsgReceive_GameEndLevelPassPacket;
    ReplySlot<GamePlayStartRoot> MsgReceive_GameStartLevelFourInOne;
    ReplySlot<GamePlayEndRoot> MsgReceive_GameEndLuckPacket;
    ReplySlot<GamePlayStartRoot> MsgReceive_GameStartLuckPacket;

    // Task keys and claims
    ReplySlot<TaskTaskKeyRoot> MsgReceive_QiangTanGuangGao;
    ReplySlot<TaskSubmitRoot> MsgReceive_WithDrawDailyLoginSubmit;
    ReplySlot<TaskTaskKeyRoot> MsgReceive_GetTaskIdRandomDouble;
    ReplySlot<TaskSubmitRoot> MsgReceive_WithdrawLuckyCritTaskSubmit;
    // Carries the key and id for a daily pick item. The ones for the ad of the same feature come
    // from `ad_task` in `MsgRecieve_DailyPick`.
    ReplySlot<TaskTaskKeyRoot> MsgRecieve_DailyPickKeyAndID;
    ReplySlot<TaskSubmitRoot> MsgReceive_WithdrawDailyTaskSubmit;
    ReplySlot<TaskTaskKeyRoot> MsgReceive_MsgRecieve_WithDrawAD;

    // Verified ads
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskLevelPassAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskDailyLoginAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskEveryDay1stAboardAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskDailyWithDrawAdREward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskRandomAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskLuckyCritAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskSpinWheelAdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskLevel4in1AdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_MsgRecieve_WithDrawAD_AdReward;
    ReplySlot<AdInspireCallbackRoot> MsgReceive_TaskLuckAdReward;

    // Withdrawal
    ReplySlot<CouponWithdrawProductsRoot> MsgReceive_CouponWithdrawProducts;
    // Has the same root as the slot above but is kept apart, so both product lists can be held at
    // once.
    ReplySlot<CouponWithdrawProductsRoot> MsgReceive_CouponWithdrawProductsAli;
    ReplySlot<WithdrawAccountBindAlipayRoot> MsgReceive_WithdrawAccountBindAlipay;
    // The getters read `data` of this root as the success flag itself, through `Get()`, and take
    // `desc` from beside it. The Alipay slot above is read the same way.
    ReplySlot<WithdrawAccountBindWechatRoot> MsgReceive_WithdrawAccountBindWechat;
    ReplySlot<WithdrawAccountInfoRoot> MsgReceive_WithdrawAccountInfo;
    ReplySlot<WithdrawOrderRoot> MsgReceive_WithdrawOrder;
    ReplySlot<WithdrawOrderPreCheckRoot> MsgReceive_WithdrawOrderPreCheck;
    ReplySlot<WithdrawProductsRoot> MsgReceive_WithdrawProducts;
    ReplySlot<WithdrawProductsRoot> MsgReceive_WithdrawProductsAlipay;
    ReplySlot<ContributionDegreeWithdrawRoot> MsgReceive_ContributionDegreeWithdraw;

    // Identity
    ReplySlot<AccountBindIdCardRoot> MsgReceive_AccountBindIdCard;
    // Once this holds a record, `IsBindIdCard` goes by it alone; until then the id card in
    // `MsgReceive_WithdrawAccountInfo` decides.
    ReplySlot<UserIdCardAuthenticationRoot> MsgReceive_UserIdCardAuthentication;
    ReplySlot<Task_YoungAgeLimit_PostRoot> MsgRecieve_YoungAgeLimit;

    // Reward features
    ReplySlot<TaskDailyLoginRoot> MsgReceive_TaskDailyLogin;
    // While this has no record, `HasGetDailyPocket` answers true, as if the pocket had been taken.
    ReplySlot<TaskEveryDay1stAboardRoot> MsgReceive_TaskEveryDay1stAboard;
    ReplySlot<TaskInspire_TimesRoot> MsgReceive_TaskInspire_Times;
    ReplySlot<TaskLucky_critRoot> MsgReceive_TaskLucky_crit;
    ReplySlot<LotteryDrawRoot> MsgReceive_LotteryDraw;
    ReplySlot<LotteryDrawAwardMoneyRoot> MsgReceive_LotteryDrawAwardMoney;
    // Describes the wheel: its awards and the draw counts. What a draw won is in
    // `MsgReceive_LotteryDraw`, so the sector to stop at takes both, with the award id of one
    // looked up in the other.
    ReplySlot<LotteryDrawInfoRoot> MsgReceive_LotteryDrawInfo;
    ReplySlot<SavingBoxRoot> MsgReceive_SavingBox;
    ReplySlot<SavingBoxReceiveRoot> MsgReceive_SavingBoxReceive;
    // Shares its name with the record type inside its reply. Within `NetData` the plain name means
    // this slot, so the type has to be written `sorrelwick::TaskGrand_Level_GetData`.
    ReplySlot<TaskGrand_Level_GetRoot> TaskGrand_Level_GetData;
    ReplySlot<Task_DailyPickRoot> MsgRecieve_DailyPick;
    ReplySlot<Task_Daily_Task_GetRoot> MsgRecieve_UserDailyTask;

    // Invitation
    ReplySlot<InviteContributionDegreesRoot> MsgReceive_InviteContributionDegrees;
    ReplySlot<UserInviteFriendsRoot> MsgReceive_UserInviteFriends;
    ReplySlot<Task_UserFriendDividendRoot> MsgRecieve_UserFriendDividend;
};

} // namespace sorrelwick
