/*
 * Sends the client's requests to a local server that keeps an account of its own, in an order in
 * which a player could make them. Succeeds() waits for the success of a request and its
 * follow-ups, after which the tests compare the client's stored data with known amounts or with
 * the server's account. Later requests use keys, ids and balances that earlier replies left
 * behind, so the steps within a test cannot be freely reordered.
 */
#include "net/NetFixture.h"
#include "net/records/AdRecords.h"
#include "net/records/InviteRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WithdrawRecords.h"

#include <gmock/gmock.h>

#include <source_location>

// The client and the local server share no code. Here nothing is canned: each must understand the other.

namespace sorrelwick::test {
namespace {

using Client = HTTPNetMgr;

class WithLocalServer : public NetFixture {
protected:
    using Where = std::source_location;

    void SetUp() override {
        NetFixture::SetUp();
        Net().Init();
        Wait(2);
        // Drops what the login made the host record, so that a test reads only the calls it caused
        // itself.
        Host().Take();
    }

    /// Expects that the request just sent with `ok` succeeds, and lets its follow-ups finish.
    void Succeeds(Where where = Where::current()) {
        Wait(1.5);
        // Exactly one "ok" may be heard, so a request that fails, or that reports its success
        // twice, is caught here. The host's record is taken only when this check fails, because
        // gtest evaluates a streamed message only then. Tests that read Host().Take() after a
        // success rely on that.
        EXPECT_EQ(TakeHeard(), Lines{"ok"})
            << "line " << where.line() << testing::PrintToString(Host().Take());
    }
    void Succeeds(void (Client::*send)(const Action&, const Action&), Where where = Where::current()) {
        (Net().*send)(ok, {});
        // Hands on the place of the test's own call. Without the argument, the default would name
        // this line for every failure.
        Succeeds(where);
    }

    void BindWechat() {
        // The nickname mixes a space, an ampersand and Chinese characters, so it comes back whole
        // only if both sides agree on how text is encoded.
        Net().SendWithdrawAccountBindWechatRequest({.accessToken = "t", .nickName = "小 明&", .openId = "o"},
                                                   ok);
        Succeeds();
    }

    const Action ok = Say("ok");
};

TEST_F(WithLocalServer, PacketsOfPlayReachTheBalance) {
    Succeeds(&Client::SendGameStartLevelFourInOneRequest);
    EXPECT_EQ(Data().GetLevelRewardGold(), 880);
    Succeeds(&Client::SendGameEndLevelPassPacketRequest);
    // The 880 was announced when the level started and is paid when it ends. A balance of exactly
    // 880 also shows that the start itself paid nothing.
    EXPECT_EQ(Data().PlayerAccountGold(), 880);
    EXPECT_EQ(Data().PlayerAccountCoupon(), "1.88");

    Succeeds(&Client::SendGameStartLevelFourInOneRequest);
    Succeeds(&Client::SendGameEndLevelFourInOneRequest);
    Net().SendTaskContinueRightCheckRequest(ok, {}, "a_level_reward_ex1");
    Succeeds();
    Succeeds(&Client::SendTaskLevelPassAdRewardRequest);
    // Since the balance of 880, a second level was started and ended, its task opened and its ad
    // watched. Only one reward may have been added by all of that.
    EXPECT_EQ(Data().PlayerAccountGold(), 880 + Data().GetLevelGoldReward());
    Succeeds(&Client::SendGameStartLevelFourInOneRequest);
    // The key and id come from the reply to the start just above, so each submission needs a fresh
    // start before it.
    Net().SendTaskSubmitNormalTakeRequest(ok, {}, Data().GameStartLevelKey(), Data().GameStartLevelID());
    Succeeds();

    // Each task is opened and then finished.
    Succeeds(&Client::SendGameStartLevelFourInOneRequest);
    Succeeds(&Client::SendTaskLevel4in1AdRewardRequest);
    Succeeds(&Client::SendGameStartLuckPacketRequest);
    Succeeds(&Client::SendGameEndLuckPacketRequest);
    Succeeds(&Client::SendTaskLuckAdRewardRequest);
    EXPECT_EQ(Data().GetLuckPocketReward(), Data().LuckTaskReward());
    Succeeds(&Client::SendGameStartRandomPacketRequest);
    Succeeds(&Client::SendGameEndRandomPacketRequest);
    Succeeds(&Client::SendGetTaskIdRandomDoubleRequest);
    Succeeds(&Client::SendTaskRandomAdRewardRequest);
    Succeeds(&Client::SendTaskGetLuckyPocket2Request);
    Succeeds(&Client::SendTaskQiangTanGuangGaoAdRewardRequest);
    Succeeds(&Client::SendTask_WithDrawADRequest);
    Succeeds(&Client::SendTask_WithDrawAD_AdRewardRequest);
    Succeeds(&Client::SendUserInfoRequest);
    // The server counts gold in tenths of the client's unit, and the division drops any remainder:
    // 8809 there would be 880 here.
    EXPECT_EQ(Data().PlayerAccountGold(), Server().ReadPlayer().gold / 10);
}

TEST_F(WithLocalServer, RewardFeaturesCanBeEarnedAndClaimed) {
    BindWechat();
    Succeeds(&Client::SendTaskEveryDay1stAboardRequest);
    Succeeds(&Client::SendTaskEveryDay1stAboardAdRewardRequest);
    Succeeds(&Client::SendTaskInspire_TimesRequest);
    Succeeds(&Client::SendTaskDailyWithDrawAdREwardRequest);
    Succeeds(&Client::SendTaskDailyLoginRequest);
    Succeeds(&Client::SendTaskDailyLoginAdRewardRequest);
    // The item is copied, so its key and id stay the same even if a later reply replaces the list.
    const Task_listItem login = Data().TaskDailyLoginItem()->at(0);
    Net().SendWithDrawDailyLoginSubmitRequest(ok, {}, login.key, login.task_id);
    Succeeds();

    for (int ad = 0; ad < 3; ++ad) {
        Succeeds(&Client::SendTask_DailyPickRequest);
        Succeeds(&Client::SendTask_DailyPick_AdRewardRequest);
        Succeeds(&Client::SendTaskLucky_critRequest);
        Succeeds(&Client::SendTaskLuckyCritAdRewardRequest);
    }
    // The submission that follows takes no key or id as an argument, so this request has to come
    // first and leave them in the client's data.
    Net().SendTask_GetDailyPickKeyAndIDRequest(ok, {}, Data().GetDailyPickItemList()->at(0).task_key);
    Succeeds();
    Succeeds(&Client::SendTask_Submit_DailyPickRequest);
    const Task_listItem pocket = Data().LuckyCritPocket()->at(1);
    Net().SendWithdrawLuckyCritTaskSubmitRequest(ok, {}, pocket.key, pocket.task_id);
    Succeeds();
    EXPECT_TRUE(Data().LuckyCritPocket2_IsOpened());

    // With a single award in the table the draw has no choice, so the award is sure to be money
    // and can be claimed below.
    Server().Configure(R"({"lottery": {"awards": [{"cash": 10000, "weight": 1}]}})");
    Succeeds(&Client::SendLotteryDrawInfoRequest);
    // The server's clock starts at 1'772'424'000, which is exactly hour 492'340. Dividing both
    // sides by 3600 lets the stamp be up to 3599 seconds later, so the time spent on the requests
    // above does no harm.
    EXPECT_EQ(Net().TimeStampSend_LotteryDrawInfo() / 3600, 1'772'424'000 / 3600);
    Net().SendTaskSpinWheelAdRewardRequest(ok, {}, "lottery_draw_inspire_ad");
    Succeeds();
    Succeeds(&Client::SendLotteryDrawRequest);
    Succeeds(&Client::SendLotteryDrawRequest);
    Net().SendLotteryDrawAwardMoneyRequest(std::to_string(Data().Get_LotteryDraw_award_id()), ok);
    Succeeds();

    Succeeds(&Client::SendTask_Daily_Task_GetRequest);
    // Both stamps must follow a clock that moves on between requests; a fixed one would make them
    // equal and fail here.
    EXPECT_GT(Data().RequestTimer_DailyTask(), Net().TimeStampSend_LotteryDrawInfo());
    const Task_listItem daily = Data().TaskListItem_DailyTask()->at(0);
    Net().SendWithdrawDailyTaskSubmitRequest(ok, {}, daily.key, daily.task_id);
    Succeeds();

    Net().UploadBestGameRank(0, 3, RankType::grand_level, ok);
    Succeeds();
    Succeeds(&Client::SendGameRightLevel_GetRequest);
    EXPECT_EQ(Data().GetTotalRightLevel(), 3);
    Succeeds(&Client::SendTaskGrand_Level_GetRequest);
    const Level_task grade = Data().GetGrandLevelData()->at(1).level_task.value();
    Net().SendTaskSubmit_GrandLevelRequest(ok, {}, grade.key, grade.task_id);
    Succeeds();

    Succeeds(&Client::SendSavingBoxRequest);
    // The box must hold something first, or the zero after the claim would prove nothing.
    EXPECT_GT(Data().TodayCanReceiveCoin(), 0);
    Succeeds(&Client::SendSavingBoxReceiveRequest);
    EXPECT_EQ(Data().TodayCanReceiveCoin(), 0);
}

TEST_F(WithLocalServer, BindingsLeadToAWithdrawal) {
    // Digits 7 to 14 of such a number are the birth date. This birthday falls five days after the
    // day on which the server's clock starts, so the age expected below is 35 and not yet 36.
    constexpr auto IdNumber = "110101199003077774";
    BindWechat();
    EXPECT_EQ(Data().WechatNickName(), "小 明&");
    Net().SendWithdrawAccountBindAlipayRequest("张三", IdNumber, "ali", ok);
    Succeeds();
    Net().SendTaskWithDrawBindPhoneTicket_PostRequest(ok, {}, "13812345678");
    Succeeds();
    // The code exists only once the ticket request has been answered. It is read from the server's
    // account, in place of the message a phone would receive.
    Net().SendTaskWithDrawBindPhone_PostRequest(ok, {}, Server().ReadPlayer().ticket.code);
    Succeeds();
    Net().SendTaskWithDrawBindPhoneSyRequest(ok, {}, "token");
    Succeeds();
    Net().SendTask_YoungAgeLimit_PostRequest(ok, {}, "张三", IdNumber);
    Succeeds();
    EXPECT_TRUE(Data().IsBindWechat() && Data().IsBindPhone() && Data().IsBindAlipay() &&
                Data().IsBindIdCard());
    // The card is already bound at this point, so this also shows that binding the same one again
    // counts as a success.
    Net().SendAccountBindIdCardRequest("张三", IdNumber, ok);
    Succeeds();
    EXPECT_TRUE(Data().ProductListAlipay() && Data().CouponProductListAli());
    Succeeds(&Client::SendTask_YoungAgeLimit_GetRequest);
    EXPECT_THAT(Host().Take(), testing::Contains("age 35"));

    Server().ChangePlayer([](server::Player& player) { player.gold = 30'050; });
    // The 30'050 on the server is 3005 to the client. The 5 left afterwards shows that the first
    // product took 3000.
    Net().SendWithdrawOrderPreCheckRequest(Data().ProductListWX()->at(0).id, ok);
    Succeeds();
    EXPECT_EQ(Data().PlayerAccountGold(), 5);
    EXPECT_EQ(Data().ProductListWX()->at(0).has_withdraw_times, 1);
}

TEST_F(WithLocalServer, InvitationAdsAndAccountAreUnderstood) {
    BindWechat();
    Net().SendUserInviteRequest("100000", ok);
    Succeeds();
    EXPECT_TRUE(Data().IsBindInviteCode());
    Succeeds(&Client::SendUserInviteFriendsRequest);
    Succeeds(&Client::SendTask_UserFriendDividendRequest);
    EXPECT_EQ(Data().GetFriendNum(), std::ssize(*Data().FriendList()));
    Succeeds(&Client::SendTask_UserFriendDividendGetMoneyRequest);
    Succeeds(&Client::SendInviteContributionDegreesRequest);
    Succeeds(&Client::SendContributionDegreeWithdrawRequest);

    // This callback gets a count instead of being a plain action. Any count but 1 is heard as
    // "repeat", which Succeeds() rejects.
    Net().SendAdRequestRequest("r1", "9.5",
                               [this](int count) { heard.push_back(count == 1 ? "ok" : "repeat"); });
    Succeeds();
    Net().SendAdReportRequest({}, ok);
    Succeeds();
    Succeeds(&Client::SendAdRickRequest);
    Succeeds(&Client::SendPromotionAppsListRequest);
    // This upload takes no callback, so its effect is checked through the level that the next
    // request reads back.
    Net().GameRankUploadNewLevel(7);
    Step();
    Succeeds(&Client::SendGameLevel_GetRequest);
    EXPECT_EQ(Data().GetTotalLevel(), 7);

    // The packaged config gives the client version code 100, so 101 is just enough for an offer.
    Server().Configure(R"({"update": {"versionCode": 101}})");
    Succeeds(&Client::SendVersionCheckRequest);
    EXPECT_THAT(Host().Take(), testing::Contains(testing::StartsWith("offer update http://")));
    Net().SendWordCheckRequest("你好", ok);
    Succeeds();
    Succeeds(&Client::SendAuthUserBlackRequest);
    Net().SendUserLogoutRequest("bored", ok);
    Succeeds();
}

} // namespace
} // namespace sorrelwick::test
