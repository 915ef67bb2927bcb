/*
 * Checks the two task lists, one for grades and one for the day, along with the forced ad.
 * OpenGrades sets the progress on the server, fetches the list and opens its window, while Answer
 * prepares a reply of its own for cases the server would not produce. The tests then claim rewards
 * and follow them through the float message, the claim window and the list. Replies held back and
 * lists that change in between show whether a reward stays with its task.
 */
#include "economy/CashMgr.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "support/game/CashJourney.h"

#include <fmt/format.h>

namespace sorrelwick::test {
namespace {

using testing::HasSubstr;

class TaskWindows : public CashJourney {
protected:
    void OpenGrades(int rightAnswers, int coupons) {
        ChangeAccount([=](server::Player& account) {
            account.total[server::counter::RightAnswers] = rightAnswers;
            account.coupons = coupons;
        });
        // The client has to fetch the list again, as it does not know of the changes made on the
        // server.
        HTTPNetMgr::Instance()->SendTaskGrand_Level_GetRequest();
        player.TapWhenReady("Btn_RenWu");
        player.WaitFor("Go_TopItem");
        Wait(0.5);
    }

    void Answer(const std::string& path, const std::string& data) {
        Server().Inject({.path = path, .body = R"({"status": 1000, "data": )" + data + "}"});
    }
};

TEST_F(TaskWindows, AGradeIsRefusedOnlyFromAPoolKnownToHoldUnderOneOrOver299Yuan) {
    Start();
    CashMgr& cash = CashMgr::Instance();
    // Fetches the wording that belongs to this code, so that the cases below can expect it without
    // repeating the text.
    cash.FloatErrorCode(19);
    Wait(0.5);
    const std::string unavailable = player.Read("FloatMessage/Content");

    // Before the user information has come the pool is unknown: the player is warned, and the server decides.
    const struct {
        // In raw units of 100000 to the yuan, 50'000 is half a yuan and 29'950'000 is 299.5, just
        // outside the limits at either end. No value stands for a pool the client does not know,
        // the only case in which a request is sent.
        std::optional<int> coupons;
        std::string message;
        int submits;
    } cases[] = {{50'000, "提现池金额不足", 0}, {29'950'000, unavailable, 0}, {std::nullopt, unavailable, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        // The second and third case share a message, so the old one must be gone before the next
        // is awaited.
        player.WaitUntilGone("FloatMessage/Content");
        if (each.coupons)
            ChangeAccount([&](server::Player& account) { account.coupons = *each.coupons; });
        else
            NetData::Instance().MsgReceive_UserInfo.Clear();
        Server().ClearRequests();
        cash.OnClickTiXian_DengjiRenWu("a_grand_level_3", "id", {});
        WaitForFloat(each.message);
        Wait(1);
        EXPECT_EQ(Sent("submit/a_grand_level_3"), each.submits);
    }
}

TEST_F(TaskWindows, ATakenGradeLeavesTheListButTheTopOneStays) {
    Start();
    OpenGrades(16, 188'000);
    EXPECT_EQ(player.Read("Go_TopItem/Progress"), "<color=#FF5D5F>16</color>/500");
    player.Screenshot("tasks_grades");

    // The same path is tapped three times: each grade taken leaves the list, and the next one to
    // claim moves up. The last brings 2.00元, which raises the pool from 188'000 to 388'000.
    for (const char* message : {"获取提现券200", "获取提现券500", "获得现金2.00元红包券"}) {
        Wait(3);
        player.Tap("Go_GridView/Claim");
        WaitForFloat(message);
        AcceptClaim();
    }
    ExpectBookedBalance();
    EXPECT_EQ(Server().ReadPlayer().coupons, 388'000);
    // With 16 right answers the goal of 20 is not reached, so the row is there without a button.
    EXPECT_EQ(player.Read("Go_GridView/Goal"), "累计答对20道题");
    EXPECT_FALSE(player.Sees("Go_GridView/Claim"));

    player.Tap("Btn_DaTi");
    // 500 is the goal of the top item. Unlike the rows below it, it stays after the claim and is
    // marked as taken.
    OpenGrades(500, 188'000);
    player.Tap("Go_TopItem/Claim");
    AcceptClaim();
    player.WaitFor("Go_TopItem/Taken");
}

TEST_F(TaskWindows, AGradeShowsItsOwnRewardThoughItsCellHasMovedOn) {
    // 70 raw units are shown as 7. The 29 added grades carry a huge amount instead, so a reward
    // read from the wrong row could not be missed.
    Server().Configure(R"({"tasks": {"a_grand_level_3": {"gold": 70}}})");
    for (int goal = 301; goal < 330; ++goal)
        Server().Configure(fmt::format(R"({{"tasks": {{"a_{0}": {{"name": "累计答对{0}道题", "list": "grade",
            "progress": "grand_level", "goal": {0}, "gold": 88888880, "inAll": 1}}}}}})",
                                       goal));
    Start();
    OpenGrades(3, 188'000);
    // Keeps the claim open while the list scrolls on, so the cell that was tapped may show another
    // grade when the reply arrives.
    HoldReply("submit/a_grand_level_3");
    player.Tap("Go_GridView/Claim");
    player.Scroll("Go_GridView", -25);
    Wait(1);
    player.Screenshot("tasks_grades_long");
    ReleaseReply();
    WaitForFloat("获取提现券7");

    // Empties the list while the reward is still being announced; the window has to show its empty
    // state without a top item.
    Answer("task/grand_level", R"({"level_rewards": []})");
    HTTPNetMgr::Instance()->SendTaskGrand_Level_GetRequest();
    AcceptClaim();
    player.WaitFor("GetMoney_RenWu_pellorinWindow/Go_Empty");
    EXPECT_FALSE(player.Sees("Go_TopItem"));
    Wait(2.5);
    player.Screenshot("tasks_grades_empty");
}

TEST_F(TaskWindows, DailyTasksShowTheirStatesAndAreNotAskedForTwiceInThreeSeconds) {
    Start();
    Wait(3);
    // The finished task reads 10/10 although its degree is 3, and 7 of 5 is capped at 5/5. The
    // empty entry, the absent goal and the text in place of a reward must not upset the rows
    // around them.
    Answer("task/daily_task", R"({"task_list": [
        {"key": "a", "desc": "100提现券", "button": "转盘抽奖10次", "finish_times": 1, "task_degree": 3, "task_degree_limit": 10},
        {"key": "b", "desc": "150提现券", "button": "看完5个视频", "task_degree": 7, "task_degree_limit": 5},
        {},
        {"key": "c", "desc": "200提现券", "button": "答对10道题", "task_degree": 4, "task_degree_limit": 10},
        {"key": "d", "desc": "500提现券", "button": "没有目标", "reward": "many"},
        {"key": "e", "desc": "500提现券", "button": "答对300道题", "task_degree": 128, "task_degree_limit": 300}]})");
    CashMgr::Instance().OnClickOpen_MeiRiRenWu();
    player.WaitFor("GetMoneyDailyTaskWindow/Go_GridView");
    Wait(0.5);
    EXPECT_THAT(player.ReadAll("Go_GridView"), AllOf(HasSubstr("10/10\n已领取"), HasSubstr("5/5\n领取"),
                                                     HasSubstr("4/10\n未完成\n没有目标")));
    player.Screenshot("tasks_daily");

    // The close button comes later than the list, and the back key has to work even before that.
    ASSERT_FALSE(player.Sees("GetMoneyDailyTaskWindow/Btn_Close"));
    player.PressBack();
    player.WaitUntilGone("GetMoneyDailyTaskWindow", 1);
    Server().ClearRequests();
    CashMgr::Instance().OnClickOpen_MeiRiRenWu();
    // The last request is less than three seconds old, so the client reports a failure by itself
    // and sends nothing.
    WaitForFloat("数据请求失败，请重试");
    EXPECT_EQ(Sent("task/daily_task"), 0);

    Wait(3);
    Answer("task/daily_task", "{}");
    CashMgr::Instance().OnClickOpen_MeiRiRenWu();
    player.WaitFor("GetMoneyDailyTaskWindow/Btn_Close");
    EXPECT_TRUE(player.Sees("GetMoneyDailyTaskWindow/Go_Empty"));
    player.Screenshot("tasks_daily_empty");
}

TEST_F(TaskWindows, TheForcedAdIsPaidAgainstItsOwnTask) {
    Start();
    CashMgr::Instance().QiangTanGuangGaoRenWu();
    Wait(0.5);
    CashMgr::Instance().QiangTanAdsSuccess();
    Wait(0.5);
    // The account gains 1500 raw units, which the message has to give as 150.
    EXPECT_EQ(Server().ReadPlayer().gold, 1500);
    EXPECT_THAT(player.Read("FloatMessage/Content"), HasSubstr("150"));
}

} // namespace
} // namespace sorrelwick::test
