/*
 * Puts seven ways of earning gold or cash through the same two trials: a refusal by the server
 * followed by another try, and a second tap while the reply is held back. Each row of Rewards says
 * how to earn the reward, which button takes it, which request pays it and what the result looks
 * like. SideReward runs Offer, Take and ExpectPaidOnce from that row. The saving box gets two
 * further tests, for its ads and for the answers it keeps.
 */
#include "economy/CashMgr.h"
#include "net/HTTPNetMgr.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {
namespace {

constexpr auto ClaimedGold = "GetMoneyTakeItWindow/Txt_GetMoney";
constexpr auto PaidCash = "GetMoneySuccessWindow/Txt_Cash";

/// One way of being paid, from its window to the result.
struct Reward {
    // Becomes part of the test's name through PrintTo, so it has to be unique and consist of
    // letters, digits or underscores.
    const char* name;
    /// Earns it behind the game's back, and opens its window.
    void (*offer)(CashJourney&);
    // Offer waits for this button, and Take taps it, possibly more than once in a test.
    const char* button;
    // Set if the tap starts an ad that must be watched to its end before the request goes out.
    bool needsAd = false;
    /// Of the request that pays.
    const char* path;
    // The label that appears only after payment. Its absence is how the tests recognise that
    // nothing has been paid yet.
    const char* resultLabel;
    const char* result;
    /// Raw units.
    int gold = 0;
    // 10000 of these units are shown as ￥0.10. For gold ten units make one on screen, so 3000
    // reads as 300.
    int cash = 0;

    friend void PrintTo(const Reward& reward, std::ostream* out) { *out << reward.name; }
};

void OfferOnWheel(CashJourney& journey, const std::string& award) {
    // With a single award on the wheel the draw can have only one outcome.
    journey.Server().Configure(R"({"lottery": {"awards": [)" + award + "]}}");
    journey.player.Tap("Btn_MeiRiChouJiang");
}

void OfferPick(CashJourney& journey) {
    journey.ChangeAccount([](server::Player& account) {
        CashJourney::BindAll(account);
        account.Count("a_daily_pick_ad", 3);
    });
    // The ads were added on the server alone, so the client has to fetch the list before the
    // window can offer the pick. The bindings are needed because this reward is paid in cash.
    HTTPNetMgr::Instance()->SendTask_DailyPickRequest();
    journey.player.Tap("Btn_MeiRiLingQian");
}

void OfferCrit(CashJourney& journey) {
    // Three ads of 20 % each reach the mark at 60 % that Btn_30 needs.
    journey.ChangeAccount([](server::Player& account) { account.Count("a_lucky_crit_ad", 3); });
    CashMgr::Instance().OnClickOpen_BaoJiHongBao();
}

void OfferDailyTask(CashJourney& journey) {
    journey.ChangeAccount([](server::Player& account) { account.Count(server::counter::Draws, 2); });
    // Daily tasks are not asked for twice within three seconds, so the request made at the start
    // has to grow old before the window sends its own.
    journey.Wait(3);
    CashMgr::Instance().OnClickOpen_MeiRiRenWu();
}

void OfferGrade(CashJourney& journey) {
    journey.ChangeAccount([](server::Player& account) {
        // A grade is refused while the pool holds less than one yuan, so the account gets exactly
        // that much.
        account.coupons = server::RawPerYuan;
        account.Count(server::counter::RightAnswers, 3);
    });
    HTTPNetMgr::Instance()->SendTaskGrand_Level_GetRequest();
    journey.player.Tap("Btn_RenWu");
}

void OfferDividend(CashJourney& journey) {
    journey.ChangeAccount(CashJourney::BindAll);
    journey.player.Tap("Btn_FenXiang");
}

const Reward Rewards[] = {
    {"SavingBox", [](CashJourney& journey) { journey.player.Tap("Btn_ChuXuGuan"); }, "Btn_AdsGet", true,
     "savingbox/receive", ClaimedGold, "300", 3000},
    {"Wheel", [](CashJourney& journey) { OfferOnWheel(journey, R"({"gold": 500, "weight": 1})"); },
     "Btn_choujiang", false, "lottery/draw", ClaimedGold, "50", 500},
    {"Pick", OfferPick, "GetMoneyEveryDayWindow/Take", false, "submit/a_daily_pick_1", PaidCash, "￥0.10", 0,
     10000},
    {"Crit", OfferCrit, "Btn_30", false, "submit/a_lucky_crit_2", ClaimedGold, "300", 3000},
    {"DailyTask", OfferDailyTask, "GetMoneyDailyTaskWindow/Claim", false, "submit/a_daily_task_draws",
     ClaimedGold, "100", 1000},
    {"Grade", OfferGrade, "Go_GridView/Claim", false, "submit/a_grand_level_3", ClaimedGold, "200", 2000},
    {"Dividend", OfferDividend, "Btn_tixian", false, "user/friend_dividend", PaidCash, "￥0.3", 0, 30000},
};

class SideReward : public CashJourney, public testing::WithParamInterface<Reward> {
protected:
    void Offer() {
        Start();
        reward.offer(*this);
        player.WaitFor(reward.button);
        Wait(1);
    }

    void Take() {
        // Waits for the button to become ready, which matters on the second try after a refusal.
        player.TapWhenReady(reward.button);
        if (reward.needsAd)
            ads.WatchToTheEnd();
    }

    // Compares the exact balances on the server. The account starts without gold or withdrawals,
    // so a reward booked twice would show up as double the amount.
    void ExpectPaidOnce() {
        player.WaitFor(reward.resultLabel, 15);
        EXPECT_EQ(player.Read(reward.resultLabel), reward.result);
        ExpectBookedBalance();
        // Only gold ends in the claim window, where the shown amount is set against 3000. Cash has
        // a result window without this text.
        if (reward.gold > 0) {
            EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_Process"), std::string(reward.result) + "/3000");
        }
        EXPECT_EQ(Server().ReadPlayer().gold, reward.gold);
        EXPECT_EQ(Server().ReadPlayer().Withdrawn(), reward.cash);
    }

    auto Posts() {
        // Counts by method as well as by path, because the dividend is fetched and paid out under
        // the same path.
        return std::ranges::count(Server().Requests(reward.path), "POST", &server::Request::method);
    }

    const Reward& reward = GetParam();
};

TEST_P(SideReward, ARefusalLooksUnpaidAndCanBeTriedAgain) {
    Offer();
    // Arranged after Offer, so that the refusal meets the request that pays and not one that opens
    // the window.
    Refuse(reward.path);
    Take();
    Wait(7);
    EXPECT_EQ(Posts(), 1);
    EXPECT_FALSE(player.Sees(reward.resultLabel));
    EXPECT_EQ(Server().ReadPlayer().gold + Server().ReadPlayer().Withdrawn(), 0);

    Take();
    ExpectPaidOnce();
}

TEST_P(SideReward, ASecondTapIsIgnoredAndALateReplyStillShows) {
    Offer();
    HoldReply(reward.path);
    Take();
    Wait(3.5); // Longer than any button stays locked by itself.
    // A plain tap without waiting for readiness: the button has to ignore it because the reply is
    // still due, since its own lock has run out by now.
    player.Tap(reward.button);
    Wait(2.5);
    EXPECT_EQ(Posts(), 1);
    // For a reward that needs an ad, a second tap that got through would show itself here before
    // any second request.
    EXPECT_FALSE(AdViewer::SeesAd());
    EXPECT_FALSE(player.Sees(reward.resultLabel));

    ReleaseReply();
    ExpectPaidOnce();
}

INSTANTIATE_TEST_SUITE_P(, SideReward, testing::ValuesIn(Rewards), testing::PrintToStringParamName());

using SavingBox = CashJourney;

TEST_F(SavingBox, PaysOnlyForAWholeAdAndThenHasNothingLeft) {
    Start();
    // 3500 raw units are the 350 that the window shows once they have been taken.
    Server().ChangePlayer([](server::Player& account) { account.savedToday = 3500; });
    player.Tap("Btn_ChuXuGuan");
    player.WaitFor("GetMoneyStorageWindow/Btn_Close");
    player.Screenshot("saving_box");

    player.Tap("Btn_AdsGet");
    ads.CloseEarly();
    WaitForFloat("网络消息失败");
    EXPECT_EQ(Sent("savingbox/receive"), 0);

    // The refusal comes after a whole ad, so the next try costs the player another ad before the
    // box pays.
    Refuse("savingbox/receive");
    player.TapWhenReady("Btn_AdsGet");
    ads.WatchToTheEnd();
    WaitForFloat("数据请求失败，请重试");

    player.TapWhenReady("Btn_AdsGet");
    ads.WatchToTheEnd();
    AcceptClaim();
    EXPECT_EQ(player.Read("Txt_CanGetGold"), "0");
    EXPECT_EQ(player.Read("GetMoneyStorageWindow/Txt_Gold"), "350");
    // The box is empty now, and the tap must not make the player watch an ad for nothing.
    player.Tap("Btn_AdsGet");
    Wait(1);
    EXPECT_FALSE(AdViewer::SeesAd());
}

TEST_F(SavingBox, OpensFromAFreshAnswerThreeTimesAndThenAsksFirst) {
    Start();
    Server().ClearRequests();
    for (int opening = 0; opening < 3; ++opening) {
        player.TapWhenReady("Btn_ChuXuGuan");
        player.TapWhenReady("GetMoneyStorageWindow/Btn_Close");
    }
    // All three openings were served from the answer fetched at the start.
    EXPECT_EQ(Sent("auth/savingbox"), 0);

    // Meant for the fourth opening, the first that asks the server. If that request fails, the
    // window stays closed and does not fall back on the old answer.
    Server().Inject({.path = "auth/savingbox", .status = 2000});
    player.TapWhenReady("Btn_ChuXuGuan");
    WaitForFloat("数据请求失败，请重试");
    EXPECT_FALSE(player.Sees("GetMoneyStorageWindow"));
}

} // namespace
} // namespace sorrelwick::test
