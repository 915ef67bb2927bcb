#pragma once

#include "kernel/singleton/Singleton.h"
#include "net/RequestArguments.h"
#include "net/store/ReplyStore.h"

#include <cstdint>

namespace sorrelwick {

/// What the game server has said in this run, in the units that windows show, and the few values that
/// requests hand to each other. Nothing here is saved.
///
/// A getter never fails: without its reply it answers 0, false, an empty text or null, unless it says
/// otherwise. Gold is shown gold and coupons are yuan. Records are defined in net/records/.
class NetData final : public Singleton<NetData>, public ReplyStore {
public:
    /// Raw gold for one shown gold.
    static constexpr int moneyMutile = 10;

    /// Raw coupons as yuan with two decimals; empty for a text that is no number.
    static std::string ChangeCouponToRMB(std::string_view coupons);
    static std::string ChangeCouponToRMB(int coupons);
    /// A raw amount of "cash", "coupon" or "gold" as "amount;unit". Gold has no unit.
    static std::string ExchangeAmount(float money, std::string_view rewardType);

    // Remote switches, on when 1
    int IsOpenFullModule() const { return m_isOpenFullModule; }
    void SetIsOpenFullModule(int value) { m_isOpenFullModule = value; }
    int IsOpenPureGame() const { return m_isOpenPureGame; }
    void SetIsOpenPureGame(int value) { m_isOpenPureGame = value; }
    int IsShowRewardWithNoneClick() const { return m_isShowRewardWithNoneClick; }
    void SetIsShowRewardWithNoneClick(int value) { m_isShowRewardWithNoneClick = value; }
    int IsOpenPromotionAppsWindow() const { return m_isOpenPromotionAppsWindow; }
    void SetIsOpenPromotionAppsWindow(int value) { m_isOpenPromotionAppsWindow = value; }
    int HaveLoginProcedure() const { return m_haveLoginProcedure; }
    void SetHaveLoginProcedure(int value) { m_haveLoginProcedure = value; }
    int HavePhoneLogin() const { return m_havePhoneLogin; }
    void SetHavePhoneLogin(int value) { m_havePhoneLogin = value; }

    // Freshness. A reply is good for three reads; from the fourth on, each read asks the server again and
    // answers false. The friend dividend is good for none.
    bool IsLatest_TaskDailyLogin();
    bool IsLatest_TaskEveryDay1st();
    bool IsLatest_TaskInspire_Time();
    bool IsLatest_TaskLucky_Crit();
    bool IsLatest_SavingBox();
    bool IsLatest_DailyPick();
    bool IsLatest_UserDailyTask();
    bool IsLatest_WithdrawProducts();
    bool IsLatest_InviteContributionDegrees();
    bool IsLatest_InviteFriends();
    bool IsLatest_UserFriendDividend();

    // Unix milliseconds, from which play ends and ad verifications measure their play time
    const std::string& LevelStartTimeStamp() const { return m_levelStartTimeStamp; }
    void SetLevelStartTimeStamp(std::string_view stamp) { m_levelStartTimeStamp = stamp; }
    const std::string& RewardAdStartTimeStamp() const { return m_rewardAdStartTimeStamp; }
    void SetRewardAdStartTimeStamp(std::string_view stamp) { m_rewardAdStartTimeStamp = stamp; }

    // Login
    bool IsLogin() const;
    std::string OpenUid() const;
    int Uid() const;
    std::string NickName() const;
    int IpUserCount() const;

    // The player and the balances
    std::string AvatarAddress() const;
    std::string InviteCode() const;
    std::string InviteLink() const;
    bool IsBindInviteCode() const;
    Stored<Coin_brief> UserMoneyInfo_Coin() const;
    Stored<Check_in> CheckInInfo() const;
    Stored<Red_packet_coupon_info> CouponInfo() const;
    Stored<sorrelwick::User_master_info> User_master_info() const;
    int PlayerAccountGold() const;
    std::string PlayerAccountGoldStr() const;
    std::string PlayerAccountMoney() const;
    /// At most 299.99.
    std::string PlayerAccountCoupon() const;
    /// The coupon pool counted like gold, at most 2,990,000.
    int PlayerAccountCouponNumInt() const;
    std::string PlayerAccountCouponNum() const;
    /// At most "91.00", and "0" when unknown.
    std::string CouponMoney() const;
    /// Raw, and at most 910,000. The cap is also written into the stored reply.
    int CouponBalance();
    std::string ContiouneCheckIn() const;
    int TodayCheckNum() const;
    bool TodayHasCheckIn() const;
    int TodayCheckNotEnough() const;

    // Levels
    int CurrentLevel() const;
    int GetTotalLevel() const;
    int GetTotalRightLevel() const;
    int RightLevel() const { return m_rightLevel; }
    void SetRightLevel(int level) { m_rightLevel = level; }

    // Bindings
    std::string WechatNickName() const;
    std::string WechatAccount() const;
    std::string AlipayAccount() const;
    int HasWithDrawTimer() const;
    bool IsBindWechat() const;
    bool IsBindPhone() const;
    bool IsBindAlipay() const;
    bool IsBindIdCard() const;
    /// Whether the last WeChat binding was made, and what the server said to it.
    bool BindSuccess() const;
    std::string BindDesc() const;
    bool BindAlipaySuccess() const;
    std::string BindAlipayDesc() const;
    /// Tells the windows that WeChat has just been bound.
    void TempSetWithdrawAccountBindWx();

    // Withdrawal
    StoredList<WithdrawProductsData> ProductListWX() const;
    StoredList<WithdrawProductsData> ProductListAlipay() const;
    StoredList<CouponWithdrawProductsData> CouponProductList() const;
    StoredList<CouponWithdrawProductsData> CouponProductListAli() const;
    /// The list on show.
    StoredList<WithdrawProductsData> ProductList() const { return m_productList; }
    void SetProductList(StoredList<WithdrawProductsData> products) { m_productList = std::move(products); }
    /// Shows that wallet's list, if it has arrived.
    void SetProductList(ProductType payType);
    bool IsChoseWx() const { return m_isChoseWx; }
    void SetIsChoseWX(bool isChosen) { m_isChoseWx = isChosen; }
    const std::string& GetExChangeType() const { return m_exchangeType; }
    void SetExChangeType(std::string_view type) { m_exchangeType = type; }
    std::string GetWithDrawAdTaskKey() const;
    std::string GetWithDrawAdTaskID() const;
    int GetWithDrawAdReward() const;
    std::string GetWithDrawAdRewardCoupon() const;

    // The level-pass packet
    int TotalLevelPocketGetNum() const;
    int HaveLevelPocketNum() const;
    bool HasNextPocket() const;
    Stored<User_task_info> GameLevelReward4in1() const;
    std::string GameStartLevelKey() const;
    std::string GameStartLevelID() const;
    std::string LevelPassPacketTaskId() const { return GameStartLevelID(); }
    std::string LevelPassPacketTaskReward() const;
    /// What a packet pays without an ad: the task's gold at first, later its coupon amount counted as gold.
    int GetLevelRewardGold() const;
    /// What the packet paid: the task's amounts at first, later those of the verified ad.
    int GetLevelGoldReward() const;
    std::string GetLevelCouponReward() const;
    /// The task of the last streak check.
    const std::string& GetKey_LianDui() const { return m_lianDuiKey; }
    void SetKey_LianDui(std::string_view key) { m_lianDuiKey = key; }
    const std::string& GetID_LianDui() const { return m_lianDuiId; }
    void SetID_LianDui(std::string_view id) { m_lianDuiId = id; }

    // The lucky packet and the forced ad
    std::string LuckPacketTaskId() const;
    bool HasLuckPacket() const { return !LuckPacketTaskId().empty(); }
    int LuckTaskReward() const;
    int GetLuckPocketReward() const;
    std::string GetLuckPocketCoupon() const;
    std::string GetKey_QiangTanGuangGao() const;
    std::string GetID_QiangTanGuangGao() const;

    // The bubble packet; its rewards are raw
    std::string RandomPacketTaskId() const;
    bool HasRandomPacket() const { return !RandomPacketTaskId().empty(); }
    std::string RandomPacketTaskReward() const;
    std::string RandomDoublePacketTaskId() const;
    std::string RandomDoublePacketTaskReward() const;
    std::string RandomDoubleCouponTaskReward() const;

    // Daily login
    std::string TaskDailyLoginID() const;
    std::string TaskDailyLoginKey() const;
    StoredList<Task_listItem> TaskDailyLoginItem() const;
    /// 1 when unknown.
    int TodayDate() const;
    bool IsUnLocked(int index) const;
    bool IsNoNeedAds(int index) const;
    bool IsOpend(int index) const;
    /// True when unknown.
    bool HasGetAllDailyPocket() const;
    std::string GetDailyLoginMoney(int index) const;

    // Packets for the day's count of ads
    std::string DayInspirePocketADID() const;
    std::string DayInspirePocketADKey() const;
    StoredList<Task_listItem> DayInspirePocket() const;
    int DayInspireRedDegree() const;
    int DayInspireGoldDegree() const;
    bool CanOpenDayInspireRed() const;
    bool CanOpenDayInspireGold() const;
    std::string GetDayInspireMoney(int index) const;

    // The first packet of the day
    std::string TaskDailyAboardID() const;
    std::string TaskDailyAboardKey() const;
    /// True when unknown.
    bool HasGetDailyPocket() const;
    Stored<Random_reward_listItem> DailyAboardPocket() const;
    std::string GetDailyAboardPocketMoney() const;

    // Lucky crit
    std::string LuckyCritID() const;
    /// From 0 to 1.
    float CurrentCritDegree() const;
    StoredList<Task_listItem> LuckyCritPocket() const;
    bool IsLuckyCritPocketOpened(int index) const;
    bool LuckyCritPocket1_IsOpened() const { return IsLuckyCritPocketOpened(0); }
    bool LuckyCritPocket2_IsOpened() const { return IsLuckyCritPocketOpened(1); }
    bool LuckyCritPocket3_IsOpened() const { return IsLuckyCritPocketOpened(2); }
    bool AllCritHasGet() const;
    std::string GetLuckCritPockMoney(int index) const;
    /// The task of the pocket that is being cashed out.
    const std::string& GetMoneyLuckyCritKey() const { return m_luckyCritKey; }
    void SetMoneyLuckyCritKey(std::string_view key) { m_luckyCritKey = key; }
    const std::string& GetMoneyLuckyCritID() const { return m_luckyCritId; }
    void SetMoneyLuckyCritID(std::string_view id) { m_luckyCritId = id; }

    // The wheel
    int Get_LotteryDraw_award_id() const;
    /// Raw.
    int Get_LotteryDraw_award_num() const;
    /// 1 is cash; 2 before the first draw.
    int Get_LotteryDraw_award_type() const;
    bool Get_LotteryDrawInfo_IsDataNull() const;
    int Get_LotteryDrawInfo_FreeNum() const;
    int Get_LotteryDrawInfo_TotalNum() const;
    int Get_LotteryDrawInfo_LeftNum() const;
    /// The award's sector, from 1 to 6. An unknown award gets the last one.
    int Get_LotteryDrawInfo_AwardIndex(int awardId) const;

    // The saving box
    int TodayCanReceiveCoin() const;
    int TodayHasgCoin() const;

    // Grade tasks and daily tasks; an empty list counts as none
    StoredList<Level_rewardsItem> GetGrandLevelData() const;
    StoredList<Task_listItem> TaskListItem_DailyTask() const;
    /// The grade reward that was just taken, for the claim window.
    const std::string& GetGrandLvCoupon() const { return m_grandLvCoupon; }
    void SetGrandLvCoupon(std::string_view yuan) { m_grandLvCoupon = yuan; }
    void SetGrandLvMoney(int rawCoupons) { m_grandLvCoupon = ChangeCouponToRMB(rawCoupons); }
    const std::string& GetGrandLvGold() const { return m_grandLvGold; }
    void SetGrandLvGold(std::string_view gold) { m_grandLvGold = gold; }
    void SetGrandLvGold(int gold) { m_grandLvGold = std::to_string(gold); }
    /// When the daily tasks were last asked for, in Unix seconds.
    std::uint32_t RequestTimer_DailyTask() const { return m_dailyTaskSentAt; }
    void SetRequestTimer_DailyTask(std::uint32_t seconds) { m_dailyTaskSentAt = seconds; }

    // The daily cash pick
    StoredList<Daily_confItem> GetDailyPickItemList() const;
    Stored<Extra_conf> GetExtraItem() const;
    /// Such as "0.30元".
    std::string GetExtraCash() const;
    int DailyPick_HaveAdTime() const;
    std::string DailyPick_Ad_Key() const;
    std::string DailyPick_Ad_ID() const;
    std::string DailyPickItemKey() const;
    std::string DailyPickItemID() const;

    // Invitation
    Stored<sorrelwick::InviteContributionDegreesData> InviteContributionDegreesData() const;
    int GetTotalContributionBalance() const;
    StoredList<FriendsItem> FriendList() const;
    int GetFriendNum() const;
    std::string GetMyInviteCode() const;
    Stored<Withdraw_dividend> GetWithdraw_dividend_Data() const;

private:
    int m_isOpenFullModule = 0;
    int m_isOpenPureGame = 0;
    int m_isShowRewardWithNoneClick = 0;
    int m_isOpenPromotionAppsWindow = 0;
    int m_haveLoginProcedure = 0;
    int m_havePhoneLogin = 0;

    std::string m_levelStartTimeStamp, m_rewardAdStartTimeStamp;
    std::string m_lianDuiKey, m_lianDuiId;
    std::string m_luckyCritKey, m_luckyCritId;
    std::string m_grandLvCoupon, m_grandLvGold;
    std::string m_exchangeType;
    StoredList<WithdrawProductsData> m_productList;
    std::uint32_t m_dailyTaskSentAt = 0;
    int m_rightLevel = 0;
    bool m_isChoseWx = false;
};

} // namespace sorrelwick
