/*
 * Checks what the store's getters make of replies: amounts, limits, defaults and lists. Most tests
 * place a reply straight into its slot with Put and read it back, with no request involved. The
 * freshness test goes through the server instead, because there the getters themselves send
 * requests.
 */
#include "kernel/json/JsonHelper.h"
#include "net/NetFixture.h"
#include "net/records/InviteRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WithdrawRecords.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fills just the data of the reply, so its status and description keep their defaults. The data
// may be an object or an array, whichever the slot's type expects.
template <class Root>
void Put(ReplySlot<Root>& slot, std::string_view data) {
    // A new object each time: fields missing from the text get their defaults rather than values
    // from the previous reply.
    const auto reply = std::make_shared<Root>();
    JsonHelper::Populate(data, reply->data);
    slot.Set(reply);
}

using Store = NetFixture;

TEST_F(Store, ConvertsAmountsInSinglePrecisionWithHalvesAwayFromZero) {
    // 100000 units make one yuan, so 123456 gives 1.23 and 1500 gives 0.015, rounded up to 0.02.
    // Ten units make one gold, and 25 gives 2.5, shown as 3; rounding halves to even would give 2.
    // Text that is not a plain number and an unknown kind of reward give an empty text.
    const std::pair<std::string, const char*> cases[] = {
        {NetData::ChangeCouponToRMB(123456), "1.23"},
        {NetData::ChangeCouponToRMB(1500), "0.02"},
        {NetData::ChangeCouponToRMB("188000"), "1.88"},
        {NetData::ChangeCouponToRMB("1,5"), ""},
        {NetData::ChangeCouponToRMB("nan"), ""},
        {NetData::ExchangeAmount(150000, "cash"), "1.50元;现金红包"},
        {NetData::ExchangeAmount(3, "coupon"), "3;红包券"},
        {NetData::ExchangeAmount(25, "gold"), "3"},
        {NetData::ExchangeAmount(25, "gems"), ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(Store, AnswersDefaultsBeforeAnyReply) {
    NetData& data = Data();
    // Texts are empty without a reply, but the getters below have defaults of their own.
    EXPECT_THAT((Lines{data.PlayerAccountGoldStr(), data.PlayerAccountCoupon(), data.PlayerAccountCouponNum(),
                       data.ContiouneCheckIn(), data.GetLevelCouponReward(), data.GetLuckPocketCoupon(),
                       data.GetExtraCash(), data.GetLuckCritPockMoney(0), data.GetDailyLoginMoney(0)}),
                testing::Each(""));
    EXPECT_EQ(data.CouponMoney(), "0");
    EXPECT_EQ(data.TodayDate(), 1);
    EXPECT_EQ(data.Get_LotteryDraw_award_type(), 2);
    EXPECT_EQ(data.Get_LotteryDrawInfo_AwardIndex(1), 0);
    // Without data the daily pockets count as already taken, so none is offered before the server
    // has answered.
    EXPECT_TRUE(data.HasGetDailyPocket() && data.HasGetAllDailyPocket() &&
                data.Get_LotteryDrawInfo_IsDataNull());
    EXPECT_FALSE(data.IsLogin() || data.HasNextPocket() || data.IsUnLocked(0) || data.IsNoNeedAds(0) ||
                 data.CanOpenDayInspireRed() || data.CheckInInfo() || data.FriendList());
}

TEST_F(Store, BalancesAreTruncatedAndCapped) {
    NetData& data = Data();
    // The yuan balance is sent as quoted text and the other two as numbers. The getters in the
    // braces run from left to right, which matters because some change what a later one reads.
    const auto shown = [&](std::string gold, std::string yuan, std::string coupons) {
        Put(data.MsgReceive_UserInfo, R"({"coin_brief": {"gold_balance": )" + gold +
                                          R"(}, "red_packet_coupon_info": {"money_balance": ")" + yuan +
                                          R"(", "red_packet_coupon_balance": )" + coupons + "}}");
        return Lines{data.PlayerAccountGoldStr(), data.PlayerAccountCoupon(), data.CouponMoney(),
                     data.PlayerAccountCouponNum()};
    };
    // Gold and coupons are divided by ten and truncated: 12345 gives 1234. The same 4560000
    // coupons are 45.60 yuan.
    EXPECT_THAT(shown("12345", "45.60", "4560000"), ElementsAre("1234", "45.6", "45.60", "456000"));
    EXPECT_THAT(shown("0", "12元", "0"), ElementsAre("0", "", "0", "0"));
    // Truncation goes towards zero, so -15 gives -1 and not -2. The yuan balance of 350.5 is
    // capped at 299.99.
    EXPECT_THAT(shown("-15", "350.5", "30000000"), ElementsAre("-1", "299.99", "91.00", "2990000"));
    // The order of these two reads counts. PlayerAccountCouponNum gave 2990000 above, and gives
    // 91000 once CouponBalance has been read.
    EXPECT_EQ(data.CouponBalance(), 910000);
    EXPECT_EQ(data.PlayerAccountCouponNum(), "91000");
}

TEST_F(Store, TheLevelPacketPaysByTheTaskAtFirstAndByTheAdLater) {
    NetData& data = Data();
    // Ends with the closing brace of the whole object, so each use below supplies the opening one.
    // The task stays the same, and what differs is the fields before it.
    const std::string task =
        R"("user_task_info": {"reward": "8800", "reward_red_packet_coupon": "188000", "times_limit": 9, "finish_times": 2}})";
    Put(data.MsgReceive_TaskLevelPassAdReward, R"({"gold_got": 2105, "reward_red_packet_coupon": 12000})");
    Put(data.MsgReceive_GameStartLevelFourInOne, "{" + task);
    // With no finish_times outside the task, the task pays: 8800 / 10 is 880 gold, and 188000
    // coupons are 1.88 yuan. Nine allowed less two finished leaves seven pockets.
    EXPECT_EQ(data.GetLevelRewardGold(), 880);
    EXPECT_EQ(data.GetLevelGoldReward(), 880);
    EXPECT_EQ(data.GetLevelCouponReward(), "1.88");
    EXPECT_EQ(data.HaveLevelPocketNum(), 7);
    EXPECT_TRUE(data.HasNextPocket());

    Put(data.MsgReceive_GameStartLevelFourInOne, R"({"finish_times": 1, "daily_limit": true, )" + task);
    // Now the ad's reply pays: 2105 gives 210 gold and 12000 coupons give 0.12 yuan.
    // GetLevelRewardGold turns to the task's coupons instead, 188000 / 10. The daily limit rules
    // out another pocket, although the task's own count has seven left.
    EXPECT_EQ(data.GetLevelRewardGold(), 18800);
    EXPECT_EQ(data.GetLevelGoldReward(), 210);
    EXPECT_EQ(data.GetLevelCouponReward(), "0.12");
    EXPECT_FALSE(data.HasNextPocket());
}

TEST_F(Store, RewardTextsComeFromTheDrawnEntry) {
    NetData& data = Data();
    // Three entries: one not yet finished with its degree above the limit, one finished below its
    // limit, and one finished without a limit. The drawn reward is the one marked bingo, not the
    // first in its list.
    constexpr std::string_view Tasks = R"({"degree": 60, "task_list": [
        {"reward": "1000", "task_degree": 7, "task_degree_limit": 5,
         "random_reward_list": [{"amount": 1}, {"amount": 30, "bingo": true, "reward_type": "gold"}]},
        {"finish_times": 1, "task_degree": 2, "task_degree_limit": 5, "random_reward_list": [{}],
         "last_finish_reward": [{"amount": 5, "bingo": true, "reward_type": "coupon"}]},
        {"finish_times": 1, "random_reward_list": [{}],
         "last_finish_reward": [{}, {"amount": 30000, "bingo": true, "reward_type": "cash"}]}]})";
    Put(data.MsgReceive_TaskDailyLogin, Tasks);
    Put(data.MsgReceive_TaskInspire_Times, Tasks);
    Put(data.MsgReceive_TaskLucky_crit, Tasks);
    // Asks for one index before the first entry and one after the last, which must give an empty
    // text or false.
    const auto each = [&](auto getter) {
        return std::vector{(data.*getter)(-1), (data.*getter)(0), (data.*getter)(1), (data.*getter)(2),
                           (data.*getter)(3)};
    };
    EXPECT_THAT(each(&NetData::GetDailyLoginMoney), ElementsAre("", "3", "5;红包券", "", ""));
    EXPECT_THAT(each(&NetData::GetDayInspireMoney), ElementsAre("", "3", "", "", ""));
    // The same entries read differently here: the first gives its fixed reward, 1000 / 10, and the
    // third its cash, 30000 / 100000 yuan.
    EXPECT_THAT(each(&NetData::GetLuckCritPockMoney),
                ElementsAre("", "100", "5;红包券", "0.30元;现金红包", ""));
    EXPECT_THAT(each(&NetData::IsUnLocked), ElementsAre(false, true, false, true, false));
    EXPECT_THAT(each(&NetData::IsNoNeedAds), ElementsAre(false, false, false, true, false));
    EXPECT_FALSE(data.HasGetAllDailyPocket() || data.AllCritHasGet() || data.CanOpenDayInspireGold());
    // A degree of 7 with a limit of 5 is shown as 5; one of 2 is below its limit and stays.
    EXPECT_EQ(data.DayInspireRedDegree(), 5);
    EXPECT_EQ(data.DayInspireGoldDegree(), 2);
    EXPECT_EQ(data.CurrentCritDegree(), 0.6f);
}

TEST_F(Store, TheWheelStopsWithinItsSixSectors) {
    NetData& data = Data();
    Put(data.MsgReceive_LotteryDrawInfo,
        R"({"awards": [{"award_id": 11}, {"award_id": 12}, {"award_id": 13}]})");
    // Sectors count from 1, so the second award is 2. An id that is not in the list stops at 3
    // here, the number of awards.
    EXPECT_EQ(data.Get_LotteryDrawInfo_AwardIndex(12), 2);
    EXPECT_EQ(data.Get_LotteryDrawInfo_AwardIndex(99), 3);
    Put(data.MsgReceive_LotteryDrawInfo, R"({"awards": [{}, {}, {}, {}, {}, {}, {}, {"award_id": 8}]})");
    // The award is eighth in the list, and the result is held at 6.
    EXPECT_EQ(data.Get_LotteryDrawInfo_AwardIndex(8), 6);
}

TEST_F(Store, AVerificationOverrulesTheAccountsIdCard) {
    Put(Data().MsgReceive_WithdrawAccountInfo, R"({"id_card": "1***4"})");
    EXPECT_TRUE(Data().IsBindIdCard());
    // The account reply stays in its slot, yet a verification with result 0 decides against it.
    Put(Data().MsgReceive_UserIdCardAuthentication, R"({"result": 0})");
    EXPECT_FALSE(Data().IsBindIdCard());
}

TEST_F(Store, AListOutlivesTheReplyItCameWith) {
    NetData& data = Data();
    Put(data.MsgReceive_WithdrawProducts, R"([{"name": "0.30元"}])");
    data.SetProductList(ProductType::wechat);
    data.SetProductList(ProductType::alipay);
    // Replaces the reply that the lists were set from. ProductList must still hold its entry, so
    // it may not refer into a reply that is gone.
    Put(data.MsgReceive_WithdrawProducts, "[]");
    EXPECT_EQ(data.ProductList()->at(0).name, "0.30元");
    EXPECT_THAT(*data.ProductListWX(), IsEmpty());

    // A reply with an empty list of levels counts as no data.
    Put(data.TaskGrand_Level_GetData, R"({"level_rewards": []})");
    EXPECT_FALSE(data.GetGrandLevelData());
}

TEST_F(Store, AReplyIsFreshForThreeReads) {
    const std::pair<bool (NetData::*)(), const char*> tracked[] = {
        {&NetData::IsLatest_TaskDailyLogin, "auth/task/daily/login"},
        {&NetData::IsLatest_TaskEveryDay1st, "auth/task/a_daily_reward"},
        {&NetData::IsLatest_TaskInspire_Time, "auth/task/inspire_times"},
        {&NetData::IsLatest_TaskLucky_Crit, "auth/task/lucky_crit"},
        {&NetData::IsLatest_SavingBox, "auth/savingbox"},
        {&NetData::IsLatest_DailyPick, "auth/task/daily_pick"},
        {&NetData::IsLatest_UserDailyTask, "auth/task/daily_task"},
        {&NetData::IsLatest_WithdrawProducts, "auth/withdraw/products"},
        {&NetData::IsLatest_InviteContributionDegrees, "auth/user/invite/contribution/degrees"},
        {&NetData::IsLatest_InviteFriends, "auth/user/invite/friends"},
    };
    // Answers the requests that the getters send by themselves.
    Server().Inject({.status = 1000});
    for (const auto& [isLatest, path] : tracked) {
        // The first round starts with no reply, so its three reads are false but send nothing yet.
        // Further reads are false and send one request each. The second round does the same with a
        // reply at hand, where the first three reads are true.
        for (const bool hasReply : {false, true}) {
            SCOPED_TRACE(path);
            for (int read = 0; read < 3; ++read)
                EXPECT_EQ((Data().*isLatest)(), hasReply);
            EXPECT_THAT(TakePaths(), IsEmpty());
            EXPECT_FALSE((Data().*isLatest)());
            EXPECT_FALSE((Data().*isLatest)());
            EXPECT_THAT(TakePaths(), ElementsAre(path, path));
            // Takes in the replies to both requests, which starts the count of three anew for the
            // next round. Paths gathered meanwhile are dropped so that they do not count against
            // it.
            Step(2);
            TakePaths();
        }
    }
    // This getter has no free reads: it sends at each call and stays false even after a reply has
    // come in.
    for (int read = 0; read < 2; ++read) {
        EXPECT_FALSE(Data().IsLatest_UserFriendDividend());
        EXPECT_THAT(TakePaths(), ElementsAre("auth/user/friend_dividend"));
        Step();
    }
}

} // namespace
} // namespace sorrelwick::test
