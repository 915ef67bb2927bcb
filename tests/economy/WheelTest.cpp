/*
 * Tests the prize wheel at two levels. The first test drives WheelSpin by hand in steps of 0.01
 * seconds. The Wheel fixture plays whole draws against the local server: Rig makes one sector
 * certain, Open brings up the wheel, a tap on Btn_choujiang starts a draw, and the test then
 * compares windows, messages, request counts and the server's books. Rig has to come before the
 * draw that it should decide, and a later Rig leaves a draw that is already decided as it was.
 */
#include "economy/CashMgr.h"
#include "economy/wheel/WheelSpin.h"
#include "platform/storage/Files.h"
#include "support/game/CashJourney.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sorrelwick::test {
namespace {

constexpr float Frame = 0.01f;

/// Seconds until the wheel is at rest.
float RunOn(WheelSpin& spin) {
    // Starts at 1 because the Advance that reports rest is a step too, but never reaches the loop
    // body. The limit of 100'000 steps, or 1000 seconds, ends the loop for a wheel that never
    // stops.
    int frames = 1;
    while (!spin.Advance(Frame) && frames < 100'000)
        ++frames;
    return static_cast<float>(frames) * Frame;
}

TEST(WheelSpin, RunsOnToItsSectorHoweverLongItHasWaited) {
    // Sectors are 60 degrees apart, so sector 3 rests at -180 and sector 6, a full turn, at 0. The
    // wait of 400 seconds shows that the way to the sector does not grow with the time already
    // spent turning.
    const struct {
        float wait;
        int sector;
        float runOn, angle;
    } cases[] = {{2.5f, 3, 1.1f, -180}, {1, 1, 2.12f, -60}, {2.5f, 6, 1.82f, 0}, {400, 2, 0.8f, -120}};
    for (const auto& each : cases) {
        WheelSpin spin;
        spin.Start();
        spin.Advance(each.wait);
        spin.StopAt(each.sector);
        EXPECT_NEAR(RunOn(spin), each.runOn, 2 * Frame) << each.wait;
        // Compared exactly: the wheel has to land on the sector's angle itself, without an error
        // summed up over the steps.
        EXPECT_EQ(spin.Angle(), each.angle);

        // The same object is started again. In 0.1 seconds it turns by 25 degrees, from -180 to
        // -205 for instance, so a start that went back to 0 would show.
        spin.Start();
        spin.Advance(0.1f);
        EXPECT_FLOAT_EQ(spin.Angle(), each.angle - 25) << "the next spin starts where this one ended";
    }
}

class Wheel : public CashJourney {
protected:
    void Open() {
        player.TapWhenReady("Btn_MeiRiChouJiang");
        player.WaitFor("Btn_choujiang");
        Wait(0.6);
    }

    /// Makes one of the shipped sectors certain.
    void Rig(std::size_t sector) {
        // Sectors count from 1 and the array from 0, hence the index + 1 below. Amounts stay as
        // shipped; only the weights change.
        nlohmann::json awards = Shipped()["awards"];
        for (std::size_t index = 0; index < awards.size(); ++index)
            awards[index]["weight"] = index + 1 == sector ? 1 : 0;
        // Sends nothing but the awards. The test with two draws a day counts on its earlier
        // settings staying in force after this call.
        Server().Configure(nlohmann::json{{"lottery", {{"awards", awards}}}}.dump());
    }

    // Ends with the cash window for sector 2, 0.1元, on screen. The wait must stay shorter than the
    // time for which that window hides its close button, since a test relies on finding it hidden.
    void WinCash() {
        Rig(2);
        Open();
        player.Tap("Btn_choujiang");
        player.WaitFor("Btn_TakeIt");
        Wait(0.3);
    }

    static nlohmann::json Shipped() {
        return nlohmann::json::parse(Files::Read(SORRELWICK_CONTENT_DIR "/server.json"))["lottery"];
    }

    /// The amount on the sector that is nearest to the top.
    std::string UnderThePointer() {
        const auto amount = [](int sector) { return fmt::format("Go_spiner/Sector{}/Amount", sector); };
        const auto height = [&](int sector) { return player.CenterOf(player.Get(amount(sector))).y; };
        // The amounts turn with the wheel, so the one with the greatest y on screen belongs to the
        // sector at the top.
        return player.Read(amount(std::ranges::max({1, 2, 3, 4, 5, 6}, {}, height)));
    }
};

TEST_F(Wheel, ShowsTheSectorsAndOddsThatTheServerUses) {
    Start();
    Open();
    player.Screenshot("wheel");
    player.Tap("Btn_gailvgongshi");
    Wait(0.6);
    player.Screenshot("wheel_odds");

    const nlohmann::json lottery = Shipped();
    ASSERT_EQ(lottery["awards"].size(), 6u);
    double total = 0;
    // Weights are relative, so the odds need their sum: a weight of 1 in a total of 8 reads 12.5%.
    for (const auto& award : lottery["awards"])
        total += award["weight"].get<double>();
    int sector = 0;
    for (const auto& award : lottery["awards"]) {
        const bool isCash = award.contains("cash");
        // The wheel shows cash with two decimals, 0.30元, where the prize window drops the last
        // zero. Gold is shown as a tenth, so 5000 reads 500.
        const std::string amount =
            isCash ? fmt::format("{:.2f}元", award["cash"].get<double>() / server::RawPerYuan)
                   : std::to_string(award["gold"].get<int>() / 10);
        const std::string kind = isCash ? "现金" : "提现券";
        ++sector;
        EXPECT_EQ(player.Read(fmt::format("Sector{}/Amount", sector)), amount);
        EXPECT_EQ(player.Read(fmt::format("Sector{}/Kind", sector)), kind);
        EXPECT_EQ(player.Read(fmt::format("Odds{}/Prize", sector)), amount + kind);
        EXPECT_EQ(player.Read(fmt::format("Odds{}/Odds", sector)),
                  fmt::format("{:g}%", 100 * award["weight"].get<double>() / total));
    }
    EXPECT_THAT(player.Read("Go_GaiLv/Rules"),
                testing::StartsWith(fmt::format("每天可抽{}次，前{}次免费", lottery["drawsPerDay"].get<int>(),
                                                lottery["freeDraws"].get<int>())));

    // The first Back closes only the odds, the second the wheel beneath them.
    player.PressBack();
    EXPECT_FALSE(player.Sees("Go_GaiLv"));
    player.PressBack();
    EXPECT_FALSE(player.Sees("Btn_choujiang"));
}

TEST_F(Wheel, ALateAnswerToAnEarlierTapOpensNoSecondWheel) {
    Start();
    // The first tap's answer is held, so the wheel comes from the second request, which Open
    // sends. When the first answer is released, a second wheel would lie under the first and still
    // be seen after the single close below.
    HoldReply("draw/info");
    player.Tap("Btn_MeiRiChouJiang");
    Open();
    ReleaseReply();
    Wait(1);
    EXPECT_EQ(Sent("draw/info"), 2);
    player.Tap("ZhuanPanWindow/Btn_close");
    Wait(0.5);
    EXPECT_FALSE(player.Sees("Btn_choujiang"));
}

TEST_F(Wheel, AfterTheFreeDrawsEachCostsAWholeAdUntilNoneIsLeft) {
    Start();
    // Two draws with one free: the first runs without an ad, the second needs one.
    Server().Configure(R"({"lottery": {"drawsPerDay": 2, "freeDraws": 1}})");
    Rig(4);
    Open();
    player.Tap("Btn_choujiang");
    player.PressBack();
    EXPECT_TRUE(player.Sees("Btn_choujiang")) << "it cannot be closed while it turns";
    player.WaitFor("GetMoneyTakeItWindow/Txt_GetMoney");
    AcceptClaim();
    EXPECT_FALSE(player.Sees("Btn_choujiang"));

    Open();
    EXPECT_EQ(player.Read("Txt_num"), "剩余次数：1");
    player.Tap("Btn_choujiang");
    ads.CloseEarly();
    WaitForFloat("抽奖失败，请重试");
    Wait(6);
    // Still 1, from the free draw. An ad that is closed early must not lead to a draw request.
    EXPECT_EQ(Sent("lottery/draw"), 1);
    EXPECT_FALSE(player.Sees("GetMoneyTakeItWindow"));

    // Changes the prize after the failed try, so that the 200 below can come only from the draw
    // that follows the full ad.
    Rig(3);
    player.Tap("Btn_choujiang");
    ads.WatchToTheEnd();
    player.WaitFor("GetMoneyTakeItWindow/Txt_GetMoney");
    EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_GetMoney"), "200");
    AcceptClaim();
    ExpectBookedBalance();
    // The two prizes read 500 and 200, which are 5000 and 2000 in the server's gold.
    EXPECT_EQ(Server().ReadPlayer().gold, 7000);

    Open();
    EXPECT_EQ(player.Read("Txt_num"), "剩余次数：0");
    player.Screenshot("wheel_spent");
    player.Tap("Btn_choujiang");
    player.Tap("Btn_close");
    EXPECT_FALSE(player.Sees("Btn_choujiang")) << "it has not started to turn";
}

TEST_F(Wheel, ComesToRestAndCanBeClosedWhateverGoesWrongWithTheAd) {
    Start();
    // Without free draws the very first tap already needs an ad.
    Server().Configure(R"({"lottery": {"freeDraws": 0}})");
    Refuse("inspire/verify");
    for (const AdScript script : {AdScript::ShowFails, AdScript::VideoBreaks, AdScript::PlaysByItself}) {
        AdViewer::Script(AdKind::Rewarded, script);
        Open();
        player.Tap("Btn_choujiang");
        WaitForFloat("抽奖失败，请重试", 30);
        // The failure message can appear before the wheel has come to rest, and it cannot be
        // closed while it turns.
        Wait(5);
        player.Tap("Btn_close");
        // An ASSERT, because the next round can only open the wheel if this one is closed.
        ASSERT_FALSE(player.Sees("Btn_choujiang"));
    }
    // Only one of the three ads gets as far as the check with the server, and its refusal stops
    // the draw there.
    EXPECT_EQ(Sent("inspire/verify"), 1);
    EXPECT_EQ(Sent("lottery/draw"), 0);
}

TEST_F(Wheel, AnAnswerThatFindsTheWheelAtRestStillBringsItsPrize) {
    Start();
    Rig(4);
    Open();
    // Held before the tap, so that the wheel gives up and stops without an answer. The failure
    // message is not final: once the answer is released, the wheel moves to 500 and the prize
    // window opens.
    HoldReply("lottery/draw");
    player.Tap("Btn_choujiang");
    WaitForFloat("抽奖失败，请重试");
    Wait(3.5);
    ReleaseReply();
    Wait(2.5);
    EXPECT_EQ(UnderThePointer(), "500");
    player.WaitFor("GetMoneyTakeItWindow/Txt_GetMoney");
    EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_GetMoney"), "500");
}

TEST_F(Wheel, CashGoesStraightToABoundWalletEvenIfTheWheelIsSpunAgainAtOnce) {
    Start();
    ChangeAccount(BindAll);
    Rig(5);
    Open();
    player.Tap("Btn_choujiang");
    Wait(0.5);
    // The first draw has been decided as sector 5 by now; this decides the second.
    Rig(1);
    std::string won;
    for (int taps = 0; taps < 200 && Sent("lottery/draw") < 2; ++taps) {
        // Read before each tap, so after the loop it holds what lay under the pointer when the
        // second spin began. Taps on a turning wheel send nothing, and 200 of them are the limit.
        won = UnderThePointer();
        player.Tap("Btn_choujiang");
    }
    EXPECT_EQ(won, "0.30元");
    player.WaitFor("GetMoneySuccessWindow/Txt_Cash");
    EXPECT_EQ(player.Read("GetMoneySuccessWindow/Txt_Cash"), "￥0.3");
    EXPECT_EQ(Server().ReadPlayer().Withdrawn(), 30000);
}

TEST_F(Wheel, CashTakenAtOnceClosesItsWindowThoughTheCloseButtonIsStillHidden) {
    Start();
    WinCash();
    EXPECT_EQ(player.Read("GetMoneySpinWheelCashWindow/Txt_Cash"), "0.1元");
    // Bound only after the win, since cash for a bound wallet is paid without this window.
    ChangeAccount(BindAll);
    // Makes sure that the button is still hidden; otherwise the test would pass without touching
    // the case it is about.
    ASSERT_FALSE(player.Sees("GetMoneySpinWheelCashWindow/Btn_Close"));
    player.Tap("Btn_TakeIt");
    Wait(0.6);
    EXPECT_FALSE(player.Sees("Btn_TakeIt"));
    EXPECT_EQ(player.Read("GetMoneySuccessWindow/Txt_Cash"), "￥0.1");
    EXPECT_EQ(Server().ReadPlayer().Withdrawn(), 10000);
}

TEST_F(Wheel, CashThatIsWonBehindTheLastPrizesWindowIsOfferedAndPaidUnderItsOwnAmount) {
    Start();
    Rig(5);
    Open();
    player.Tap("Btn_choujiang");
    // Open sent the first draw/info. The second one marks the first prize, and only then may the
    // sector be changed.
    player.WaitUntil("the first prize", [&] { return Sent("draw/info") == 2; });
    Rig(2);
    while (Sent("lottery/draw") < 2)
        player.Tap("Btn_choujiang");
    player.WaitFor("Btn_TakeIt");
    EXPECT_EQ(player.Read("Txt_Cash"), "0.3元");
    // The second prize waits behind the first window and takes its place by itself. The payment
    // must follow the 0.1元 on display, so the server books 10'000 and not the 30'000 of the first
    // prize.
    Wait(7);
    EXPECT_EQ(player.Read("Txt_Cash"), "0.1元");

    ChangeAccount(BindAll);
    player.Tap("Btn_TakeIt");
    player.WaitFor("GetMoneySuccessWindow/Txt_Cash");
    EXPECT_EQ(player.Read("GetMoneySuccessWindow/Txt_Cash"), "￥0.1");
    EXPECT_EQ(Server().ReadPlayer().Withdrawn(), 10'000);
}

TEST_F(Wheel, CashThatIsLeftBecomesCoupons) {
    Start();
    WinCash();
    player.Tap("GetMoneySpinWheelCashWindow/Btn_Back");
    EXPECT_FALSE(player.Sees("FloatMessage/Content")) << "the close was refused, so nothing was converted";
    player.WaitFor("GetMoneySpinWheelCashWindow/Btn_Close");
    player.Screenshot("wheel_cash");
    player.Tap("GetMoneySpinWheelCashWindow/Btn_Back");
    WaitForFloat("已将奖励转换为等额红包券发放");

    player.TapWhenReady("Btn_close");
    TakeFirstPacket();
    ExpectBookedBalance();
    // 10000 is the 0.1元 turned into coupons, and 188000 comes from the first packet.
    EXPECT_EQ(Server().ReadPlayer().coupons, 10000 + 188000);
    EXPECT_EQ(Server().ReadPlayer().Withdrawn(), 0);
}

TEST_F(Wheel, ItsInformationIsRenewedAtEveryThirdLookOrWhenOld) {
    Start();
    // Looks 1, 4 and 7 ask again by count. Look 5 asks because the clock has moved on by 100,
    // which does not restart the count, or look 7 would send nothing. A clock that was set back,
    // as at look 8, also makes the information old.
    const struct {
        double skip;
        int sent;
    } looks[] = {{0, 1}, {0, 1}, {0, 1}, {0, 2}, {100, 3}, {0, 3}, {0, 4}, {-10, 5}};
    for (const auto& look : looks) {
        SkipWallClock(look.skip);
        int opened = 0;
        CashMgr::Instance().ChouJiang_RefreshZhuanpanInfo([&] { ++opened; }, false);
        Step(2);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Sent("draw/info"), look.sent) << "at look " << &look - looks;
    }
    EXPECT_EQ(CashMgr::Instance().ChouJiang_NumShow(), "10/10");
}

} // namespace
} // namespace sorrelwick::test
