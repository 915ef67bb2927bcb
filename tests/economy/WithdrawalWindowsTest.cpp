/*
 * Tests the windows in which a player chooses an amount and withdraws it. The fixture opens the
 * page, finds cells by the text they show and injects product lists, so that a test controls
 * names, prices and counts. ChangeAccount sets what the server holds for the player, and the
 * number of withdraw/order requests tells whether an order really went out. Several tests end on a
 * count of zero, because a message on screen alone would not prove that nothing was sent.
 */
#include "economy/withdrawal/GetMoneySuccessWindow.h"
#include "economy/withdrawal/GetMoneyWatchAds_Grid.h"
#include "net/HTTPNetMgr.h"
#include "platform/widgets/Text.h"
#include "support/game/CashJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {

namespace {

const std::string Page = "GetMoney_TiXian_v20220114Window/";

class WithdrawalWindows : public CashJourney {
protected:
    void OpenPage() {
        player.TapWhenReady("Game_MainWindow/Btn_TiXianDown");
        player.WaitFor(Page + "Go_GridView");
        Wait(0.5);
    }

    /// The cell that shows a price; null while none does.
    SceneObject* CellOf(const std::string& price) {
        // The text in a cell's Price is the product's name, not its actual_price, which is why 刚好
        // finds a cell just as 2元 does.
        for (auto* cell :
             player.Get(Page + "Go_GridView").GetComponentsInChildren<GetMoneyWatchAds_GridCell>())
            if (cell->Object().FindChild("Price")->RequireComponent<Text>().GetText() == price)
                return &cell->Object();
        return nullptr;
    }

    /// Has the game read a product list that the local server would never send.
    void ReceiveProducts(const std::string& records) {
        // The reply has to be in place before the request goes out. The records land between the
        // brackets as they are: several need their own commas, and an empty string makes an empty
        // list.
        Server().Inject(
            {.path = "withdraw/products", .body = R"({"status": 1000, "data": [)" + records + "]}"});
        HTTPNetMgr::Instance()->SendWithdrawProductsRequest();
        Wait(1);
    }
};

} // namespace

TEST_F(WithdrawalWindows, TheMarkerFollowsTheChosenProductThroughScrollingAndRefreshes) {
    Start();
    OpenPage();
    const auto product = [](int yuan) {
        // Doubled braces stand for single ones in the result, and {0} is used three times, so 2
        // gives id 2, name 2元 and price 2.
        return Format(R"({{"id": {0}, "name": "{0}元", "actual_price": "{0}", "withdraw_times": 9}})", yuan);
    };
    std::string products = product(1);
    for (int yuan = 2; yuan <= 40; ++yuan)
        products += "," + product(yuan);
    ReceiveProducts(products);
    const SceneObject& marker = player.Get(Page + "Trans_BeChoseCash");
    // Asked anew each time, because the marker is moved under the cell that it marks. A hidden
    // marker counts as no cell, whatever its parent is.
    const auto markedCell = [&] { return marker.IsActiveInHierarchy() ? marker.Parent() : nullptr; };

    player.Tap(*CellOf("2元"));
    EXPECT_EQ(markedCell(), CellOf("2元"));
    for (const float notches : {-2.f, -40.f, 40.f}) {
        player.Scroll(Page + "Go_GridView", notches);
        Wait(1);
        // If scrolling leaves no cell for 2元, CellOf is null and the marker has to be hidden, so
        // both sides are null. A marker that stayed on a reused cell would fail here.
        EXPECT_EQ(markedCell(), CellOf("2元")) << notches;
        if (notches == -2)
            player.Screenshot("withdrawal_long_list");
    }

    // Product 2 moves from second place to first, so a marker that remembered the row would now
    // point at 3元.
    ReceiveProducts(product(2) + "," + product(3));
    EXPECT_EQ(markedCell(), CellOf("2元"));
    ReceiveProducts("");
    EXPECT_EQ(markedCell(), nullptr);
    EXPECT_TRUE(player.Sees(Page + "Empty"));
    player.Screenshot("withdrawal_empty_list");
}

TEST_F(WithdrawalWindows, OnlyAPriceThatTheGoldCoversCanBeOrdered) {
    Start();
    // 38990 gold reads as 3899 coupons. A price of 0.3899 needs exactly 3899, so it can be
    // ordered; 0.39 needs 3900 and falls one short. The price that is no number becomes 0 and must
    // not pass as free of charge.
    ChangeAccount([](server::Player& account) { account.gold = 38990; });
    OpenPage();
    ReceiveProducts(
        R"({"id": 1, "name": "刚好", "actual_price": "0.3899", "withdraw_times": 1, "has_withdraw_times": 2},
                       {"id": 2, "name": "差一点", "actual_price": "0.39"},
                       {"id": 3, "name": "没有价格", "actual_price": "free"})");
    player.Tap(Page + "Btn_TiXianCash");
    WaitForFloat("请选择提现的金额面值");
    // Two withdrawals are recorded where one is allowed, yet the rest is shown as 0 and not as -1.
    EXPECT_EQ(CellOf("刚好")->FindChild("Count")->RequireComponent<Text>().GetText(), "剩0次");

    for (const auto& [name, progress, canOrder] : {std::tuple{"刚好", "3899/3899", true},
                                                   {"差一点", "3899/3900", false},
                                                   {"没有价格", "3899/0", false}}) {
        player.Tap(*CellOf(name));
        EXPECT_EQ(player.Read(Page + "Txt_tixianquanjindu"), progress);
        EXPECT_EQ(player.Sees(Page + "Btn_TiXianCash"), canOrder) << name;
        // Exactly one of the two buttons is visible: order when the gold covers the price,
        // otherwise watch ads.
        EXPECT_NE(player.Sees(Page + "Btn_WatchAds"), canOrder) << name;
    }
    ChangeAccount(&BindAll);
    // Calls the handler directly, as the page hides its order button for this product. The account
    // is fully bound first, so a missing wallet cannot be what stops the order.
    CellOf("没有价格")->RequireComponent<GetMoneyWatchAds_GridCell>().OnClickedGetMoney();
    Step();
    EXPECT_EQ(Sent("withdraw/order"), 0);
}

TEST_F(WithdrawalWindows, TheCouponPoolNeverPaysAndSaysSo) {
    Start();
    // Far more coupons than the 3000000 that the 300元 choice asks for, and still both readouts
    // stop just short of the goal.
    ChangeAccount([](server::Player& account) { account.coupons = 90'000'000; });
    OpenPage();
    EXPECT_THAT(player.ReadAll(Page + "Coupons"), testing::HasSubstr("红包券不可提现，余额最多显示299.99元"));
    player.Tap(Page + "Btn_TiXianCoupon");
    WaitForFloat("请选择提现的金额面值");

    player.Tap(Page + "Btn_300");
    EXPECT_EQ(player.Read(Page + "Txt_processYuanCoupon"), "提现进度:299.99元/300元");
    EXPECT_EQ(player.Read(Page + "Txt_processCoupon"), "2990000/3000000");
    // The first tap, with nothing chosen, asked for an amount. With one chosen the same button
    // reports too little in the pool, and neither tap sends an order.
    player.Tap(Page + "Btn_TiXianCoupon");
    WaitForFloat("提现池金额不足");
    EXPECT_EQ(Sent("withdraw/order"), 0);
    ExpectBookedBalance();
    player.Screenshot("withdrawal_coupon_cap");
}

TEST_F(WithdrawalWindows, TheSuccessWindowTakesTextOrNumberAndStaysForASecond) {
    Start();
    for (const auto& [amount, shown] :
         {std::pair<UIParam, std::string>{"0.30元", "￥0.30"}, {0.3f, "￥0.3"}}) {
        UIManager::OpenUIWindow<GetMoneySuccessWindow>({amount});
        player.TapWhenReady("GetMoneySuccessWindow/Btn_Sure");
        // Both the tap and Back come too early and must leave the window open. After the second
        // has passed, one tap closes it within 0.4 seconds.
        player.PressBack();
        Wait(1);
        EXPECT_EQ(player.Read("GetMoneySuccessWindow/Txt_Cash"), shown);
        player.Tap("GetMoneySuccessWindow/Btn_Sure");
        player.WaitUntilGone("GetMoneySuccessWindow", 0.4);
    }
}

TEST_F(WithdrawalWindows, TheWatchAdsWindowOrdersStraightFromACell) {
    Start();
    UIManager::OpenUIWindow("GetMoneyWatchAdsWindow");
    player.TapWhenReady("GetMoneyWatchAdsWindow/Product/GetMoney");
    WaitForFloat("金额不足");

    ChangeAccount([](server::Player& account) {
        BindAll(account);
        account.gold = 45000;
    });
    Wait(3);
    EXPECT_EQ(player.Read("GetMoneyWatchAdsWindow/Txt_GoldNum"), "4500");
    player.Screenshot("watch_ads_window");
    player.Tap("GetMoneyWatchAdsWindow/Product/GetMoney");
    player.WaitFor("GetMoneySuccessWindow");
    Wait(1);
    // 45000 gold is worth 0.45元, so the 0.15 that is left shows that an order of 0.3元 was taken
    // off.
    EXPECT_EQ(player.Read("GetMoneyWatchAdsWindow/Txt_Money"), "0.15");
}

TEST_F(WithdrawalWindows, TheOtherDesignOfThePageSendsNothing) {
    Start();
    ChangeAccount([](server::Player& account) { account.gold = 45000; });
    OpenPage();
    UIManager::CloseUIWindow("GetMoney_TiXian_v20220114Window");
    UIManager::OpenUIWindow("GetMoney_TiXian_pellorinWindow");
    player.TapWhenReady("GetMoney_TiXian_pellorinWindow/Product");
    EXPECT_EQ(player.Read("Txt_tixianquan"), "已有提现券：<color=#FFB92D>4500</color>");
    player.Screenshot("withdrawal_other_design");
    // In the watch-ads window the same gold pays for an order of a bound account. Here the tap
    // brings only a message.
    player.Tap("GetMoney_TiXian_pellorinWindow/Btn_TiXian");
    WaitForFloat("请观看视频，完成对应档位的进度后提现");
    EXPECT_EQ(Sent("withdraw/order"), 0);
    player.Tap("GetMoney_TiXian_pellorinWindow/Btn_Close");
    player.WaitUntilGone("GetMoney_TiXian_pellorinWindow");
}

} // namespace sorrelwick::test
