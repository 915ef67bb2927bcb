#include "server/ServerTest.h"

namespace sorrelwick::test {
namespace {

constexpr auto Verify = "POST auth/ad/inspire/verify";
constexpr auto EndPlay = "POST auth/game/play/end";
constexpr auto Level = "a_level_reward";

class Rewards : public ServerTest {
protected:
    void TakeFirstPacket() const { Ask(EndPlay, {}, EndBody(Level, LevelTask()["task_id"])); }
    Json LevelTask() const { return StartPlay(Level)["user_task_info"]; }

    /// As the game sees them.
    void ExpectBalances(int gold, int coupons) const {
        ExpectHas(Ask("GET auth/user/info"),
                  {{"coin_brief", {{"gold_balance", gold}}},
                   {"red_packet_coupon_info", {{"red_packet_coupon_balance", coupons}}}});
    }
};

TEST_F(Rewards, ANewPlayerCanWithdrawWithinTwelveRightAnswers) {
    TakeFirstPacket();
    for (int answer = 2; answer <= 12; ++answer)
        WatchAd("level", Ask("GET auth/task/a_level_reward_ex1"));
    const Fields order = {{"product_id", Ask("GET auth/withdraw/products")[0]["id"].dump()}};
    EXPECT_EQ(Refused("POST auth/withdraw/order", order), "请先绑定微信");
    BindWechat();
    EXPECT_EQ(Ask("POST auth/withdraw/order/pre/check", order)["no_limit"], true);
    Ask("POST auth/withdraw/order", order);
    ExpectHas(Ask("GET auth/user/info"), R"({"coin_brief": {"gold_balance": 1900, "money_balance": "0.01"},
        "red_packet_coupon_info": {"money_balance": "3.20"}, "ad_info": {"daily_inspire_num": 11}})"_json);
    EXPECT_EQ(Refused("POST auth/withdraw/order", order), "金额不足");

    server->ChangePlayer([](Player& player) { player.gold = 90'000'000; });
    Ask("POST auth/withdraw/order", order);
    Ask("POST auth/withdraw/order", order);
    Refused("POST auth/withdraw/order", order);
    ExpectHas(
        Ask("GET auth/withdraw/products")[0],
        {{"actual_price", "0.30"}, {"withdraw_times", 3}, {"has_withdraw_times", 3}, {"can_buy", false}});
    Refused("POST auth/withdraw/order",
            {{"product_id", Ask("GET auth/redpacket/coupon/withdraw/products")[0]["id"].dump()}});
    EXPECT_EQ(Booked().Withdrawn(), 90'000);
}

TEST_F(Rewards, ALevelPacketPaysOnceWhicheverWayItIsTaken) {
    server->Configure(R"({"tasks": {"a_level_reward": {"perDay": 4}}})");
    const Json first = LevelTask();
    ExpectHas(first, {{"reward", "8800"}, {"reward_red_packet_coupon", "188000"}, {"finish_times", 0}});
    Ask(EndPlay, {}, EndBody(Level));
    EXPECT_EQ(LevelTask(), first);
    Ask(EndPlay, IdOf(first), EndBody(Level, first["task_id"]));
    Refused(EndPlay, IdOf(first), EndBody(Level, first["task_id"]));
    ExpectBalances(8800, 188'000);

    const Json second = LevelTask();
    Refused(EndPlay, {}, EndBody(Level, second["task_id"]));
    ExpectHas(WatchAd("level", Ask("GET auth/task/a_level_reward_ex4")),
              {{"gold_got", 2700}, {"reward_red_packet_coupon", 16'000}});
    Refused(SubmitRoute(second), IdOf(second));

    const Json streak = Ask("GET auth/task/a_level_reward_ex2");
    Ask(SubmitRoute(second), IdOf(LevelTask()));
    Refused(Verify, AdFields("level", streak));
    ExpectBalances(11'500, 209'000);

    WatchAd("level", LevelTask());
    ExpectHas(StartPlay(Level), R"({"finish_times": 4, "daily_limit": true, "total_limit": false,
        "user_task_info": {"finish_times": 4, "times_limit": 4}})"_json);
    Refused("GET auth/task/a_level_reward_ex1");
    server->SetTime(Noon + Day);
    ExpectHas(StartPlay(Level), {{"finish_times", 4}, {"daily_limit", false}});
}

TEST_F(Rewards, AnAdTaskPaysOnceForItsOwnPlayerAndAd) {
    const struct {
        std::string key, space;
        int gold;
    } cases[] = {{"a_lucky_red_packet", "luck", 3600},
                 {"a_lucky_red_packet2", "QiangTan", 1500},
                 {"a_withdraw_ad", "withdrawad", 2500},
                 {"a_bubble_gkjl_red_packet", "random", 600},
                 {"a_daily_reward", "aboard", 1800}};
    for (const auto& [key, space, gold] : cases) {
        SCOPED_TRACE(key);
        const Json task = Ask("GET auth/task/" + key);
        LogIn("device-2");
        Refused(Verify, AdFields(space, task));
        LogIn("device-1");
        Refused(Verify, AdFields("level", task));
        Refused(SubmitRoute(task), IdOf(task));
        const int before = Booked().gold;
        ExpectHas(WatchAd(space, task), {{"gold_got", gold}, {"gold_balance", before + gold}});
        Refused(Verify, AdFields(space, task));
    }
    EXPECT_EQ(Ask("GET auth/task/a_daily_reward")["finish_times"], 1);
}

TEST_F(Rewards, ALuckyPacketSurvivesItsPlayEndAndABubbleIsPaidByIt) {
    const Json lucky = StartPlay("a_lucky_red_packet")["user_task_info"];
    Ask(EndPlay, IdOf(lucky), EndBody(lucky["key"]));
    ExpectBalances(0, 0);
    WatchAd("luck", lucky);
    Refused(EndPlay, IdOf(lucky), EndBody(lucky["key"]));

    const Json bubble = StartPlay("a_bubble_red_packet")["user_task_info"];
    Ask(EndPlay, IdOf(bubble), EndBody(bubble["key"], bubble["task_id"]));
    ExpectBalances(3900, 28'000);
}

TEST_F(Rewards, AListedTaskIsClaimedOnceItsGoalIsReached) {
    const auto answerRight = [&] { Upload("grand_level", 1); };
    const auto watchAdOf = [&](std::string list, std::string space) {
        return [=, this] { WatchAd(space, Ask("GET auth/task/" + list)["ad_task"]); };
    };
    const struct {
        std::string list, place;
        std::function<void()> advance;
        int steps, gold;
        bool comesBack;
    } cases[] = {
        {"grand_level", "/level_rewards/1/level_task", answerRight, 3, 2000, false},
        {"daily_task", "/task_list/2", answerRight, 10, 2000, true},
        {"lucky_crit", "/task_list/1", watchAdOf("lucky_crit", "Crit"), 3, 3000, true},
        {"inspire_times", "/task_list/0", watchAdOf("inspire_times", "dailywithdraw"), 10, 0, true},
        {"daily/login", "/task_list/0", {}, 0, 1000, false},
    };
    for (const auto& [list, place, advance, steps, gold, comesBack] : cases) {
        SCOPED_TRACE(list);
        server->SetTime(Noon);
        LogIn(list);
        const auto read = [&] { return Ask("GET auth/task/" + list).at(Json::json_pointer(place)); };
        const Json task = read();
        for (int step = 0; step < steps; ++step) {
            EXPECT_EQ(Refused(SubmitRoute(task), IdOf(task)), "任务还没有完成");
            advance();
        }
        ExpectHas(read(),
                  {{"task_degree", task["task_degree_limit"]}, {"finish_times", 0}, {"last_finish_time", 0}});
        EXPECT_EQ(Ask(SubmitRoute(task), IdOf(task))["gold_got"], gold);
        Refused(SubmitRoute(task), IdOf(task));
        ExpectHas(read(), {{"finish_times", 1}, {"last_finish_time", Noon}});
        EXPECT_EQ(read()["last_finish_reward"][0]["bingo"], true);
        server->SetTime(Noon + Day);
        EXPECT_EQ(read()["finish_times"], comesBack ? 0 : 1);
    }
}

TEST_F(Rewards, TheListsAreLaidOutAsTheirWindowsReadThem) {
    WatchAd("Crit", Ask("GET auth/task/lucky_crit")["ad_task"]);
    ExpectHas(Ask("GET auth/task/lucky_crit"), R"({"degree": 20, "task_list":
        [{"task_degree_limit": 25}, {"task_degree_limit": 60}, {"task_degree_limit": 100}]})"_json);
    ExpectHas(Ask("GET auth/task/daily_task")["task_list"][0],
              {{"desc", "100提现券"}, {"button", "转盘抽奖2次"}});
    const Json grades = Ask("GET auth/task/grand_level")["level_rewards"];
    ExpectHas(grades[0]["level_task"], {{"desc", "累计答对500道题"}, {"button", "20000提现券"}});
    ExpectHas(grades[3]["level_task"], {{"button", "2.00元红包券"}, {"reward", "0"}});
}

TEST_F(Rewards, TheDailyPickFillsWithAdsAndPaysIntoTheWallet) {
    const auto pick = [&] { return Ask("GET auth/task/daily_pick"); };
    const Json item = Ask("GET auth/task/" + pick()["daily_conf"][0]["task_key"].get<std::string>());
    for (int ad = 0; ad < 3; ++ad)
        WatchAd("DailyPick", pick()["ad_task"]);
    ExpectHas(pick(), R"({"daily_conf": [{"degree": 100, "amount_desc": "0.10元"}, {"degree": 37.5}],
        "extra_conf": {"degree": 0.54}, "ad_task": {"finish_times": 3, "times_limit": 20}})"_json);
    EXPECT_EQ(Refused(SubmitRoute(item), IdOf(item)), "请先绑定微信");
    BindWechat();
    Ask(SubmitRoute(item), IdOf(item));
    EXPECT_EQ(Booked().Withdrawn(), 10'000);
    EXPECT_EQ(pick()["daily_conf"][0]["degree"], 0);
    ExpectBalances(0, 0);
}

TEST_F(Rewards, TheSavingBoxHandsOverTodaysSavingsTomorrow) {
    TakeFirstPacket();
    Ask("POST auth/savingbox/receive");
    ExpectBalances(11'800, 188'000);
    Refused("POST auth/savingbox/receive");
    ExpectHas(Ask("GET auth/savingbox"), {{"today_can_receive_coin", 0}, {"today_saving_coin", 880}});
    server->SetTime(Noon + Day);
    ExpectHas(Ask("GET auth/savingbox"), {{"today_can_receive_coin", 880}, {"today_saving_coin", 0}});
    EXPECT_EQ(Ask("GET auth/user/info")["check_in"]["continue_days"], 2);
}

TEST_F(Rewards, TheWheelNeedsAnAdForEachDrawAfterTheFreeOnes) {
    EXPECT_EQ(Ask("GET auth/lottery/draw/info")["awards"].size(), 6u);
    server->Configure(
        R"({"lottery": {"drawsPerDay": 3, "awards": [{"gold": 1}, {"gold": 500, "weight": 1}]}})");
    ExpectHas(Ask("POST auth/lottery/draw"), {{"award_id", 2}, {"award_type", 2}, {"award_num", 500}});
    Ask("POST auth/lottery/draw");
    Refused("POST auth/lottery/draw");
    ExpectHas(Ask("GET auth/lottery/draw/info"), {{"has_draw_num", 2}, {"left_free_ad_draw_num", 0}});
    WatchAd("lottery_draw_inspire_ad", Json::object());
    Ask("POST auth/lottery/draw");
    Refused(Verify, AdFields("lottery_draw_inspire_ad", Json::object()));
    ExpectBalances(1500, 0);
}

TEST_F(Rewards, ACashPrizeIsPaidOutOrBecomesCoupons) {
    server->Configure(R"({"lottery": {"freeDraws": 9, "awards": [{"cash": 30000, "weight": 1}]}})");
    const std::string take = "POST auth/lottery/draw/award/money";
    EXPECT_EQ(Ask("POST auth/lottery/draw")["award_type"], 1);
    ExpectBalances(0, 0);
    EXPECT_EQ(Send(take, {{"award_id", "1"}})["desc"], "请先绑定微信");
    ExpectBalances(0, 30'000);

    Ask("POST auth/lottery/draw");
    Ask("POST auth/lottery/draw");
    ExpectBalances(0, 60'000);
    StartPlay(Level);
    ExpectBalances(0, 90'000);

    BindWechat();
    Ask("POST auth/lottery/draw");
    Refused(take, {{"award_id", "2"}});
    Ask(take, {{"award_id", "1"}});
    Refused(take, {{"award_id", "1"}});
    ExpectBalances(0, 90'000);
    EXPECT_EQ(Booked().Withdrawn(), 30'000);
}

} // namespace
} // namespace sorrelwick::test
