/*
 * Checks the daily window whose amounts fill up as the player watches ads. One test goes through a
 * whole day of ads against a server limit of three, and the other feeds the client made-up lists
 * by way of Receive to see how the rows are drawn, scrolled and reset. The progress comes from the
 * server's replies, so the texts are read only after some time has passed.
 */
#include "economy/CashMgr.h"
#include "net/HTTPNetMgr.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {
namespace {

using testing::HasSubstr;

class DailyPickWindow : public CashJourney {
protected:
    void Open() {
        player.TapWhenReady("Btn_MeiRiLingQian");
        player.WaitFor("GetMoneyEveryDayWindow/Btn_Close");
    }

    void Receive(const std::string& picks) {
        // The picks are pasted between the brackets of the JSON array, so they must be separated
        // by commas, and an empty text yields an empty list.
        Server().Inject({.path = "task/daily_pick",
                         .body = R"({"status": 1000, "data": {"daily_conf": [)" + picks + "]}}"});
        HTTPNetMgr::Instance()->SendTask_DailyPickRequest();
        Step(3);
    }
};

TEST_F(DailyPickWindow, WholeAdsFillAnAmountUntilTheDaysAreUsedUp) {
    // With three ads a day, each whole ad adds a third: 33.33%, 66.67% and 100.00%.
    Server().Configure(R"({"tasks": {"a_daily_pick_ad": {"perDay": 3}}})");
    Start();
    Open();
    player.Tap("GetMoneyEveryDayWindow/Btn_WatchAds");
    ads.CloseEarly();
    WaitForFloat("网络消息失败");
    // The ad closed early has cost nothing, so all three are still left.
    EXPECT_EQ(player.Read("Txt_LastTime"), "今日剩余3次");

    for (const char* progress : {"33.33%", "66.67%", "100.00%"}) {
        // Tapped before each ad, at nothing, one third and two thirds, so a pick that is not yet
        // full is refused every time.
        player.Tap("Pick/Take");
        WaitForFloat("当前进度未满，请继续观看视频");
        Wait(3);
        player.Tap("GetMoneyEveryDayWindow/Btn_WatchAds");
        ads.WatchToTheEnd();
        Wait(0.5);
        EXPECT_EQ(player.Read("Pick/Progress"), progress);
    }
    EXPECT_EQ(player.Read("Txt_LastTime"), "今日剩余0次");
    EXPECT_FALSE(player.Get<Animator>("GetMoneyEveryDayWindow/Btn_WatchAds").IsEnabled());
    EXPECT_EQ(player.Read("Txt_OtherMoney"), "0.54元");
    EXPECT_THAT(player.ReadAll("GetMoneyEveryDayWindow/Extra"), HasSubstr("仅作展示，不可领取"));
    player.Screenshot("pick");

    // The pick is full now, but the player has no bindings. The tap has to end at the WeChat
    // window and must not submit anything.
    player.Tap("Pick/Take");
    player.WaitFor("GetMoneyBindWeChatWindow");
    EXPECT_EQ(Sent("a_daily_pick_1"), 0);
}

TEST_F(DailyPickWindow, ShowsAnyListAndStartsAtItsTop) {
    Start();
    Open();
    Receive("");
    EXPECT_TRUE(player.Sees("GetMoneyEveryDayWindow/Go_Empty"));
    player.Screenshot("pick_empty");

    // The first row is shown as a percentage, so 35.5 reads as 35.50% and fills 0.355 of its bar.
    // The thirty others show the bare number 7, and make the list long enough to scroll the first
    // one out of sight.
    std::string picks = R"({"amount_desc": "0.30元", "degree": 35.5, "show_strategy": "percent"})";
    for (int more = 0; more < 30; ++more)
        picks += R"(, {"amount_desc": "1888.88元", "degree": 7, "show_strategy": "number"})";
    Receive(picks);
    EXPECT_FLOAT_EQ(player.Get<Image>("Pick/Fill").FillAmount(), 0.355f);
    EXPECT_THAT(player.ReadAll("Go_GridView"), HasSubstr("1888.88元奖励进度\n7\n"));
    player.Scroll("Go_GridView", -12);
    Wait(1);
    EXPECT_THAT(player.ReadAll("Go_GridView"), Not(HasSubstr("35.50%")));
    player.Screenshot("pick_long");

    player.Tap("Btn_wenhao");
    player.Screenshot("pick_rules");
    player.PressBack();
    EXPECT_FALSE(player.Sees("Go_NoticePanel"));
    player.PressBack();
    // The list was left scrolled down, so finding the first row again shows that opening returns
    // to the top.
    Open();
    EXPECT_THAT(player.ReadAll("Go_GridView"), HasSubstr("35.50%"));
}

} // namespace
} // namespace sorrelwick::test
