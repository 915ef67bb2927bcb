/*
 * Drives the main window as a player would and checks its tabs, entries, timers, flying packets
 * and hidden debugger. Each test opens the game with Start, then acts, waits a set time and looks
 * at the screen, so the lengths of the waits are often part of what is checked. GoTo is the shared
 * check for a tab, and IsPendingCashReady tells whether the pending cash can be taken by whether
 * its image is enabled.
 */
#include "debug/RuntimeDebugTool.h"
#include "game/windows/Game_MainWindow.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "platform/scene/SceneGraph.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Image.h"
#include "support/game/QuizJourney.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

class MainWindow : public QuizJourney {
protected:
    /// Taps a tab, and expects it alone to be raised, over its own page.
    void GoTo(const std::string& tab) {
        player.TapWhenReady("Game_MainWindow/" + tab);
        Wait(0.5);
        // All three tabs are checked after each tap, so a page left open or a button left raised
        // under another tab fails too.
        const std::pair<std::string, bool> tabs[] = {
            {"Btn_DaTi", player.CanAnswer()},
            {"Btn_RenWu", UIManager::GetUI("GetMoney_RenWu_pellorinWindow")},
            {"Btn_TiXianDown", UIManager::GetUI("GetMoney_TiXian_v20220114Window")}};
        for (const auto& [name, isPageShown] : tabs) {
            EXPECT_EQ(isPageShown, name == tab) << name << " on " << tab;
            EXPECT_EQ(player.Get(name).Transform().AnchoredPosition().y, name == tab ? 134 : 79) << name;
        }
        EXPECT_EQ(player.Sees("Game_MainWindow/MessageBroadcasting"), tab == "Btn_DaTi");
        EXPECT_EQ(player.Sees("Btn_ChuXuGuan"), tab == "Btn_DaTi");
        EXPECT_EQ(player.Sees("Go_TiXianYellowImg"), tab != "Btn_TiXianDown");
    }

    static bool IsPendingCashReady() { return Player::Get<Image>("Img_CanClickRed").IsEnabled(); }
};

TEST_F(MainWindow, EachTabShowsItsPageAndTheFourthVisitToTheTasksAsksTheServer) {
    Start(true);
    Wait(1);
    // Requests sent while the game opened must not count below.
    Server().ClearRequests();
    for (const char* tab : {"Btn_RenWu", "Btn_TiXianDown", "Btn_RenWu", "Btn_DaTi", "Btn_TiXianDown",
                            "Btn_DaTi", "Btn_RenWu", "Btn_DaTi"})
        GoTo(tab);
    // The trip above visits the tasks three times, and none of these visits may ask the server.
    EXPECT_EQ(Sent("task/grand_level"), 0);

    Refuse("task/grand_level");
    player.TapWhenReady("Btn_RenWu");
    WaitForFloat("暂时无法完成，请稍后再试");
    EXPECT_TRUE(player.CanAnswer());
    // The refusal mustn't block the page for good: the next tap has to open it.
    GoTo("Btn_RenWu");
}

TEST_F(MainWindow, EachEntryOpensItsFeature) {
    Start(true);
    Wait(1);
    const std::pair<std::string, std::string> entries[] = {
        {"Btn_ChuXuGuan", "GetMoneyStorageWindow"}, {"Btn_MeiRiLingQian", "GetMoneyEveryDayWindow"},
        {"Btn_MeiRiChouJiang", "ZhuanPanWindow"},   {"Btn_FenXiang", "GetMoneyShareBetaWindow"},
        {"Btn_More", "PromotionAppsWindow"},        {"Btn_TiXianTop", "GetMoney_TiXian_v20220114Window"}};
    for (const auto& entry : entries) {
        player.TapWhenReady("Game_MainWindow/" + entry.first);
        player.WaitUntil(entry.second, [&] { return UIManager::GetUI(entry.second) != nullptr; });
        UIManager::CloseUIWindow(entry.second, false);
    }
}

TEST_F(MainWindow, ThePendingCashNeedsElevenSecondsBeforeEachAd) {
    Start(true);
    Wait(1.2);
    EXPECT_EQ(player.Read("Txt_CountTimer"), "00:09");
    // Tapped too early, with about nine seconds left; the check below expects no ad from it.
    player.Tap("Btn_DaiLingQu");
    Wait(9.4);
    // At 10.6 seconds the clock already shows zero, but the button becomes ready between here and
    // 11.6.
    EXPECT_EQ(player.Read("Txt_CountTimer"), "00:00");
    EXPECT_FALSE(ads.SeesAd() || IsPendingCashReady());
    Wait(1);
    EXPECT_TRUE(IsPendingCashReady() && !player.Sees("Go_TimesUp"));

    // With the products marked as out of date, a tap must report the failure and leave the button
    // ready for another try.
    NetData::Instance().MsgReceive_WithdrawProducts.SetIsLatest(false);
    player.Tap("Btn_DaiLingQu");
    WaitForFloat("数据请求失败，请重试");
    EXPECT_TRUE(IsPendingCashReady());

    player.TapWhenReady("Btn_DaiLingQu");
    ads.WatchToTheEnd();
    EXPECT_TRUE(player.Sees("Go_TimesUp") && !IsPendingCashReady());
}

TEST_F(MainWindow, ACountdownThatIsRestartedTicksOnlyOnceASecond) {
    Start(true);
    Wait(4.5);
    UIManager::CloseUIWindow<Game_MainWindow>();
    UIManager::OpenUIWindow<Game_MainWindow>();
    // Reopening starts from eleven again: 7.6 seconds later 3.4 are left, shown as 3. A leftover
    // second ticker would have run the clock lower.
    Wait(7.6);
    EXPECT_EQ(player.Read("Txt_CountTimer"), "00:03");
    EXPECT_FALSE(IsPendingCashReady());
}

TEST_F(MainWindow, TheLuckyPacketStaysForTenSeconds) {
    Start(true);
    EXPECT_FALSE(player.Sees("Btn_XingYun"));
    HTTPNetMgr::Instance()->SendGameStartLuckPacketRequest();
    // Half a second before the ten are over; the wait of one second below ends half a second after
    // them.
    Wait(9.5);
    EXPECT_TRUE(player.CanTap("Btn_XingYun"));
    Wait(1);
    EXPECT_FALSE(player.Sees("Btn_XingYun"));
}

TEST_F(MainWindow, FlyingPacketsHeadForTheBalanceAndTakeNoPresses) {
    Start(true);
    UIManager::GetUI<Game_MainWindow>()->FloatPocket();
    Wait(0.9);
    EXPECT_TRUE(player.Sees("Packet6") && player.CanAnswer());
    Wait(1.3);
    EXPECT_FALSE(player.Sees("Packet6"));
    // The packet is hidden but still exists, so its last position can be compared.
    EXPECT_NEAR(player.CenterOf(player.Get("Packet6")).y, player.CenterOf(player.Get("Trans_PocketPos")).y,
                1);
}

TEST_F(MainWindow, TwentyOneQuickTapsBringUpTheDebuggerOnItsOwnChannelOnly) {
    Start(false);
    const struct {
        const char* channel;
        int taps;
        bool opens;
    } cases[] = {{"store", 25, false}, {"brim", 20, false}, {"brim", 21, true}};
    // The opening case stands last, as a debugger once open could still be found in a following
    // one.
    for (const auto& [channel, taps, opens] : cases) {
        Settings::SetString("device.channel", channel);
        for (int tap = 0; tap < taps; ++tap)
            player.Tap("Btn_DaTi");
        // The pause keeps the taps of one case from running on into the next.
        Wait(5);
        EXPECT_EQ(SceneGraph::Current().FindComponent<RuntimeDebugTool>() != nullptr, opens) << taps;
    }
}

} // namespace
} // namespace sorrelwick::test
