/*
 * Drives the withdrawal page through taps and checks what the player sees against the server's
 * account. Each test sets up an account, then holds or refuses chosen replies to see that gold is
 * taken or given once and only on success. The first product costs 30000 raw gold, and the page
 * shows a tenth of the raw amount.
 */
#include "support/game/CashJourney.h"

namespace sorrelwick::test {

namespace {

const std::string Page = "GetMoney_TiXian_v20220114Window/";
const std::string Order = "withdraw/order";
constexpr std::string_view RequestFailed = "数据请求失败，请重试";

class Withdrawals : public CashJourney {
protected:
    /// Goes to the page with that much raw gold, and chooses 0.30 yuan.
    void ChooseFirstProduct(int gold) {
        Start();
        ChangeAccount([gold](server::Player& account) {
            BindAll(account);
            account.gold = gold;
        });
        player.Tap("Game_MainWindow/Btn_TiXianDown");
        player.TapWhenReady(Page + "Product");
    }

    // Compares the booked balance, the server's account and the page, so a change made on one side
    // alone fails. Raw gold of 70000 must read "7000".
    void ExpectGold(int gold) {
        ExpectBookedBalance();
        EXPECT_EQ(Server().ReadPlayer().gold, gold);
        EXPECT_EQ(player.Read(Page + "Txt_cashNum"), std::to_string(gold / 10));
    }
};

} // namespace

TEST_F(Withdrawals, ThePageOpensOnlyWithProducts) {
    Server().Configure(R"({"products": []})");
    Start();
    // The first round gets an empty list and the second a refusal; both must end in the same
    // message with the page closed.
    for (const bool isRefused : {false, true}) {
        if (isRefused)
            Refuse("withdraw/products");
        player.TapWhenReady("Game_MainWindow/Btn_TiXianDown");
        WaitForFloat(RequestFailed);
        Wait(3);
        EXPECT_FALSE(player.Sees(Page + "Go_Panel"));
    }
}

TEST_F(Withdrawals, ADoubleTapPlacesOneOrderWhoseLateReplyStillCounts) {
    ChooseFirstProduct(100000);
    HoldReply(Order);
    player.Tap(Page + "Btn_TiXianCash");
    player.Tap(Page + "Btn_TiXianCash");
    Wait(6);
    EXPECT_FALSE(player.Sees("GetMoneySuccessWindow"));
    ReleaseReply();
    WaitForFloat("提现成功");
    ExpectGold(70000);
    EXPECT_EQ(Sent(Order), 1);
    EXPECT_EQ(player.Read("GetMoneySuccessWindow/Txt_Cash"), "￥0.30");
    EXPECT_EQ(player.Read(Page + "Product/Count"), "剩2次");
}

TEST_F(Withdrawals, ARefusedOrderCostsNothingAndCanBePlacedAgain) {
    ChooseFirstProduct(30000);
    // Nothing lifts the refusal before the second tap, so the test relies on Refuse covering a
    // single request.
    Refuse(Order);
    player.Tap(Page + "Btn_TiXianCash");
    WaitForFloat("模拟故障");
    ExpectGold(30000);
    EXPECT_FALSE(player.Sees("GetMoneySuccessWindow"));

    player.Tap(Page + "Btn_TiXianCash");
    player.WaitFor("GetMoneySuccessWindow");
    ExpectGold(0);
}

TEST_F(Withdrawals, AnAdMakesUpTheMissingGoldOnlyIfSeenThroughAndVerified) {
    // This is 2000 short of the price. The ad's 250 on display is 2500 raw, which makes 30500 and
    // lets the order button be tapped.
    ChooseFirstProduct(28000);
    player.Tap(Page + "Btn_WatchAds");
    ads.CloseEarly();
    WaitForFloat("网络消息失败");
    ExpectGold(28000);
    player.Screenshot("withdrawal_short_of_gold");

    Refuse("inspire/verify");
    player.Tap(Page + "Btn_WatchAds");
    ads.WatchToTheEnd();
    WaitForFloat(RequestFailed);
    ExpectGold(28000);

    // Sent must count only the double tap below, not the two failed tries above.
    Server().ClearRequests();
    HoldReply("a_withdraw_ad");
    player.Tap(Page + "Btn_WatchAds");
    player.Tap(Page + "Btn_WatchAds");
    Wait(1);
    ReleaseReply();
    ads.WatchToTheEnd();
    player.WaitFor("GetMoneyTakeItWindow");
    EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_GetMoney"), "250");
    AcceptClaim();
    ExpectGold(30500);
    EXPECT_EQ(Sent("a_withdraw_ad"), 1);
    EXPECT_TRUE(player.CanTap(Page + "Btn_TiXianCash"));
}

} // namespace sorrelwick::test
