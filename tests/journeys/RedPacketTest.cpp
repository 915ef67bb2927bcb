/*
 * Follows red packets from the right answer that earns them to the gold that the server books,
 * through refusals, broken ads, late replies and double presses. The first packet is free and has
 * to be taken before any test of a later one, which opens with an ad or is taken plainly for less.
 * Tests compare three things: what the window shows, what was sent, and the server's gold, which
 * is ten times the number on screen. ExpectBookedBalance closes most of them, to catch a display
 * that has drifted from the books.
 */
#include "economy/CashMgr.h"
#include "game/GameRecords.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {

namespace {

const std::string Window = "GetMoneyTakeItWindow/";
const std::string Verify = "inspire/verify";
const std::string PlainTake = "submit/a_level_reward";
constexpr std::string_view RequestFailed = "数据请求失败，请重试";

/// In the server's raw units.
constexpr int FirstPacketGold = 8800;
// Equals 2000 plus the 5 percent that a streak of one to five adds, so tests that use it must keep
// the streak in that range.
constexpr int AdPacketGold = 2100;

class RedPackets : public CashJourney {
protected:
    // Leaves the second packet open on screen and not yet taken.
    void ReachSecondPacket() {
        Start();
        TakeFirstPacket();
        EarnLevelPacket();
    }

    void OpenWithAd() {
        player.Tap(Window + "Btn_Open");
        ads.WatchToTheEnd();
    }

    int BookedGold() { return Server().ReadPlayer().gold; }
};

} // namespace

TEST_F(RedPackets, TheFirstIsFreeAndTheNextCostsAnAd) {
    Start();
    EarnLevelPacket();
    // The free packet cannot be dismissed with the back key; its open button still works
    // afterwards.
    player.PressBack();
    Wait(0.5);
    EXPECT_FALSE(player.Sees(Window + "Btn_PuTongLingQu"));
    player.Screenshot("packet_first");
    player.Tap(Window + "Btn_Open");
    Wait(1);
    EXPECT_EQ(player.Read(Window + "Txt_gotgold"), "1.88元");
    EXPECT_EQ(player.Read(Window + "Txt_AccountMoney"), "1.88元");
    EXPECT_EQ(player.Read(Window + "Txt_Process"), "880/3000");
    AcceptClaim();
    WaitForQuestion();

    EarnLevelPacket();
    // Set after the packet was earned, so the bonus depends on the streak at the time of opening.
    // Twelve gives 20 percent: 200 + 40 = 240, and the progress goes from 880 to 1120.
    QuizRecords::ContinueRightNum.Set(12);
    Wait(2);
    player.Screenshot("packet_later");
    OpenWithAd();
    Wait(1.5);
    EXPECT_EQ(player.Read(Window + "Txt_GetMoney"), "240");
    EXPECT_EQ(player.Read(Window + "Txt_liandui") + player.Read(Window + "Txt_lianduiAdd"), "连对+20%(+40)");
    EXPECT_EQ(player.Read(Window + "Txt_Process"), "1120/3000");
    player.Screenshot("packet_result");

    // The back key on a result must not take the packet a second time.
    player.PressBack();
    player.PressBack();
    WaitForQuestion();
    EXPECT_EQ(Sent(PlainTake), 0);
    EXPECT_EQ(BookedGold(), FirstPacketGold + 2400);
    ExpectBookedBalance();
}

TEST_F(RedPackets, ARefusedFirstPacketSaysSo) {
    Start();
    EarnLevelPacket();
    Refuse("play/end");
    player.Tap(Window + "Btn_Open");
    WaitForFloat(RequestFailed);
    AcceptClaim();
    WaitForQuestion();
    EXPECT_EQ(BookedGold(), 0);
    ExpectBookedBalance();

    // A refusal must not use up the free packet: the next one still pays the full first amount
    // without an ad.
    TakeFirstPacket();
    EXPECT_EQ(BookedGold(), FirstPacketGold);
}

TEST_F(RedPackets, APlainTakeIsSentOnceAndNamesItsOwnAmountHoweverLateTheReply) {
    ReachSecondPacket();
    EXPECT_EQ(player.Read(Window + "Txt_PuTongLingQu"), "普通领取(0.05元)");
    const int couponsBefore = Server().ReadPlayer().coupons;
    // Holding the reply keeps the take pending while the keys are pressed and the prices change.
    HoldReply(PlainTake);
    for (int press = 0; press < 3; ++press)
        player.PressBack();
    // The request must have reached the server before the price changes, or it could be booked at
    // the new one.
    player.WaitUntil("the booking", [&] { return Server().HeldReplies() == 1; });
    Server().Configure(R"({"tasks": {"a_level_reward": {"coupons": 77000}}})");
    CashMgr::Instance().GameStartRequest();
    WaitForQuestion();
    Wait(1);
    ReleaseReply();
    WaitForFloat("获得现金0.05元");
    // Three presses make one request, and both the notice and the 5000 coupons keep to the price
    // shown at the start, not to 77000.
    EXPECT_EQ(Sent(PlainTake), 1);
    EXPECT_EQ(Server().ReadPlayer().coupons, couponsBefore + 5000);
    ExpectBookedBalance();
}

TEST_F(RedPackets, AnAdThatIsNotSeenThroughPaysNothingAndTheQuizGoesOn) {
    Start();
    TakeFirstPacket();
    for (const AdScript script : {AdScript::ClosesEarly, AdScript::ShowFails, AdScript::VideoBreaks}) {
        AdViewer::Script(AdKind::Rewarded, script);
        EarnLevelPacket();
        player.Tap(Window + "Btn_Open");
        WaitForFloat("网络消息失败");
        EXPECT_FALSE(player.Sees(Window + "Go_GetMoney"));
        WaitForQuestion();
        ExpectBookedBalance();
    }
    // Without an ad seen to its end the server is not even asked for the reward.
    EXPECT_EQ(Sent(Verify), 0);
    EXPECT_EQ(BookedGold(), FirstPacketGold);
}

TEST_F(RedPackets, AVerificationThatIsRefusedOrPaysNoGoldRevealsNothing) {
    Start();
    TakeFirstPacket();
    // The first reply is a refusal; the second is a success that pays nothing and has to be
    // treated in the same way. Each is used up by one packet.
    for (const char* reply :
         {R"({"status": 2000, "desc": "不行"})", R"({"status": 1000, "data": {"gold_got": 0}})"}) {
        EarnLevelPacket();
        Server().Inject({.path = Verify, .times = 1, .body = reply});
        OpenWithAd();
        WaitForFloat(RequestFailed);
        EXPECT_FALSE(player.Sees(Window + "Go_GetMoney"));
        WaitForQuestion();
        ExpectBookedBalance();
    }
    EXPECT_EQ(BookedGold(), FirstPacketGold);
}

TEST_F(RedPackets, AVerificationThatComesAfterItsTimeOutIsCountedButOpensNoOtherPacket) {
    ReachSecondPacket();
    HoldReply(Verify);
    OpenWithAd();
    // While the reply is awaited, the packet cannot be opened again.
    player.TapWhenReady(Window + "Btn_Open");
    WaitForFloat(RequestFailed);
    WaitForQuestion();
    EXPECT_FALSE(AdViewer::SeesAd());

    // A new packet is opened on screen before the old reply arrives. The late gold is added to the
    // balance, but this packet stays closed and is still paid for separately below.
    EarnLevelPacket();
    ReleaseReply();
    ExpectBookedBalance();
    EXPECT_TRUE(player.Sees(Window + "Go_RedPocket"));
    EXPECT_EQ(BookedGold(), FirstPacketGold + AdPacketGold);

    OpenWithAd();
    AcceptClaim();
    EXPECT_EQ(BookedGold(), FirstPacketGold + 2 * AdPacketGold);
    ExpectBookedBalance();
}

TEST_F(RedPackets, TakingPlainlyAfterTheOpenButtonTakesNothingMore) {
    ReachSecondPacket();
    player.Tap(Window + "Btn_Open");
    // Tapped before the ad has taken over the screen. The packet already belongs to the ad, so the
    // plain request must not go out as well.
    player.Tap(Window + "Btn_PuTongLingQu");
    ads.WatchToTheEnd();
    WaitForQuestion();
    EXPECT_EQ(Sent(PlainTake), 0);
    EXPECT_EQ(BookedGold(), FirstPacketGold + AdPacketGold);
    ExpectBookedBalance();
}

TEST_F(RedPackets, AHalfScreenAdThatComesDuringThePacketsAdCostsNoReward) {
    Start();
    AdViewer::Script(AdKind::HalfInterstitial, AdScript::Normal);
    TakeFirstPacket();
    int halfScreenAds = 0;
    for (int packet = 1; packet <= 3; ++packet) {
        EarnLevelPacket();
        player.Tap(Window + "Btn_Open");
        player.WaitUntil("the result", [&] {
            // The card is counted before the same pass closes it, so that it is not counted again
            // at the next check.
            halfScreenAds += player.CanTap("AdCard/Btn_Close");
            for (const char* close : {"AdCard/Btn_Close", "AdVideo/Btn_Close"})
                if (player.CanTap(close))
                    player.Tap(close);
            return player.CanTap(Window + "Btn_Back");
        });
        AcceptClaim();
        WaitForQuestion();
    }
    // Three packets were opened, but only one card is expected among them.
    EXPECT_EQ(halfScreenAds, 1);
    EXPECT_EQ(BookedGold(), FirstPacketGold + 3 * AdPacketGold);
}

TEST_F(RedPackets, AtTheDailyLimitTheQuizGoesOnWithoutOne) {
    // Set before the start; the first packet then uses up the day's limit of one.
    Server().Configure(R"({"tasks": {"a_level_reward": {"perDay": 1}}})");
    Start();
    TakeFirstPacket();
    player.Choose(true);
    WaitForFloat("红包在路上，请稍后！");
    EXPECT_FALSE(player.Sees("GetMoneyTakeItWindow"));
    WaitForQuestion();
}

TEST_F(RedPackets, ALuckyPacketCanBeTriedAgainAfterARefusalAndPaysOnce) {
    Start();
    TakeFirstPacket();
    // Sets the question and runs the check by hand, to get the lucky packet without playing that
    // far.
    QuizRecords::CurrentQuestionNum.Set(10);
    CashMgr::Instance().CheckIfHasLuckyPocket();
    player.TapWhenReady("Game_MainWindow/Btn_XingYun");
    Refuse("play/end");
    player.TapWhenReady(Window + "Btn_Open");
    // Allows time for an ad to turn up: after a refusal none may be shown.
    Wait(3.2);
    EXPECT_FALSE(AdViewer::SeesAd());

    OpenWithAd();
    player.WaitFor(Window + "Go_GetMoney");
    EXPECT_EQ(player.Read(Window + "Txt_GetMoney"), "360");
    EXPECT_EQ(player.Read(Window + "Txt_gotgold"), "0.28元");
    player.Tap(Window + "Btn_OpenWindows");
    player.WaitFor("GetMoney_TiXian_v20220114Window");
    ExpectBookedBalance();
    // The first packet's 880 and this one's 360 make 1240; a packet paid twice would show here.
    EXPECT_EQ(player.Read("Txt_cashNum"), "1240");
}

} // namespace sorrelwick::test
