/*
 * Opens the window that announces a reward and checks the amounts it shows, the order in which
 * waiting claims get their turn, its requests for products, and the open that follows a failed
 * one. Open waits until the window can be read, Line turns an amount and its position into one
 * text to compare, and AcceptClaim ends a claim. The window is used again from claim to claim, so
 * several tests look for traces of the one before.
 */
#include "economy/claim/GetMoneyTakeItWindow.h"
#include "kernel/FrameworkException.h"
#include "net/NetData.h"
#include "support/game/CashJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {

namespace {

using enum PocketMoneyType;

class ClaimWindow : public CashJourney {
protected:
    void Open(const Claim& claim) {
        OpenClaim(claim);
        player.WaitFor("GetMoneyTakeItWindow");
        Wait(0.3);
    }

    /// An amount and its height, or nothing while it is hidden.
    std::string Line(const std::string& name) {
        const std::string path = "GetMoneyTakeItWindow/" + name;
        const float y = player.Get(path).Transform().AnchoredPosition().y;
        return player.Sees(path) ? Format("{0} at {1}", player.Read(path), static_cast<int>(y)) : "";
    }
};

} // namespace

TEST_F(ClaimWindow, ShowsTheAmountsThatAreNotZero) {
    Start();
    // Coupons come in raw units of 100000 to the yuan, so 188000 reads as 1.88元, while this gold
    // is shown as it is. Two amounts stand at 75 and -75, and a single one moves to 0. Despite its
    // name, Txt_gotgold holds the coupons, and Txt_GetMoney the gold.
    const struct {
        int rawCoupons, gold;
        const char *couponLine, *goldLine;
    } cases[] = {
        {188000, 880, "1.88元 at 75", "880 at -75"},
        {0, 200, "", "200 at 0"},
        {1000000, 0, "10.00元 at 0", ""},
        {2000000, 5, "20.00元 at 75", "5 at -75"},
    };
    for (const auto& [rawCoupons, gold, couponLine, goldLine] : cases) {
        NetData::Instance().SetGrandLvMoney(rawCoupons);
        NetData::Instance().SetGrandLvGold(gold);
        Open({.type = GrandLevel});
        EXPECT_EQ(Line("Txt_gotgold"), couponLine);
        EXPECT_EQ(Line("Txt_GetMoney"), goldLine);
        AcceptClaim();
    }
    for (const PocketMoneyType type : {Storage, SpineWheel, LuckyCrit, TaskDaily}) {
        // Adding the type gives each claim a different amount, so a figure left over from the
        // claim before would be noticed. Line returns an empty text for the hidden amount, so the
        // joined text also proves that just one is visible.
        const int gold = 100 + static_cast<int>(type);
        Open({.gold = gold, .type = type});
        EXPECT_EQ(Line("Txt_gotgold") + Line("Txt_GetMoney"), Format("{0} at 0", gold));
        EXPECT_TRUE(player.CanTap("GetMoneyTakeItWindow/Btn_Close"));
        player.Screenshot("claim_gold_only");
        player.WaitFor("AdNative");
        AcceptClaim();
        EXPECT_FALSE(player.Sees("AdNative"));
        Wait(1);
    }
}

TEST_F(ClaimWindow, ClaimsThatComeWhileItIsLoadingOrClosingWaitAndLoseNoAction) {
    Start();
    // Collects the amounts in the order in which the actions run, so a lost, repeated or misplaced
    // action changes the text.
    std::string done;
    const auto claim = [&](int gold) {
        OpenClaim(
            {.gold = gold, .nextAction = [&done, gold] { done += std::to_string(gold); }, .type = Storage});
    };
    // The second claim arrives while the window is still loading for the first, and the third
    // while it is closing.
    claim(1);
    claim(2);
    player.TapWhenReady("GetMoneyTakeItWindow/Btn_Close");
    claim(3);
    player.PressBack();
    // The back press came while two claims were waiting. It may neither run their actions early
    // nor drop them, as the final "123" confirms.
    EXPECT_EQ(done, "1");
    for (const char* gold : {"2", "3"}) {
        Wait(1);
        EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_GetMoney"), gold);
        player.Tap("GetMoneyTakeItWindow/Btn_Close");
    }
    player.WaitUntilGone("GetMoneyTakeItWindow");
    EXPECT_EQ(done, "123");
}

TEST_F(ClaimWindow, AsksForMissingProductsOnceInEachOpen) {
    // Has to precede Start, or the client would already hold a list of products and have no reason
    // to ask.
    Server().Configure(R"({"products": []})");
    Start();
    for (int open = 0; open < 2; ++open) {
        Server().ClearRequests();
        Open({.gold = 1, .type = Storage});
        // Leaves time for repeated requests: the answer is an empty list again, and the window
        // must not keep asking because of it.
        Wait(5);
        EXPECT_EQ(Sent("withdraw/products"), 1);
        AcceptClaim();
    }
}

TEST_F(ClaimWindow, AWrongParameterFailsThatOpenOnly) {
    Start();
    Open({.gold = 1, .type = Storage});
    AcceptClaim();
    EXPECT_THROW(UIManager::OpenUIWindow<GetMoneyTakeItWindow>({"1", false, nullptr, Storage}),
                 FrameworkException);
    // After the throw no half-opened window may appear, and the next proper claim has to open as
    // usual.
    Step();
    EXPECT_FALSE(player.Sees("GetMoneyTakeItWindow"));
    Open({.gold = 2, .type = Storage});
    EXPECT_EQ(player.Read("GetMoneyTakeItWindow/Txt_GetMoney"), "2");
}

} // namespace sorrelwick::test
