/*
 * Checks the window in which whole ads raise a bar and pockets open as the bar reaches their
 * marks. The progress is kept on the server as a count of ads, which OpenAfterAds sets after the
 * start and before the window opens. The tests then tap the ad button or a pocket and compare
 * texts, lit marks and shaking buttons, some of them during the animation and the rest once it has
 * settled.
 */
#include "economy/CashMgr.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {
namespace {

class CritWindow : public CashJourney {
protected:
    /// Each ad is worth 20 %.
    void OpenAfterAds(int count) {
        Start();
        Server().ChangePlayer([=](server::Player& account) { account.Count("a_lucky_crit_ad", count); });
        Open();
    }

    void Open() {
        CashMgr::Instance().OnClickOpen_BaoJiHongBao();
        player.WaitFor("Slider_jindu");
    }

    bool Shakes(std::string_view pocket) { return player.Get<Animator>(pocket).IsEnabled(); }
    bool IsLit(std::string_view mark) { return player.Get<Image>(mark).IsEnabled(); }
};

TEST_F(CritWindow, AWholeAdRaisesTheBarPastItsMarks) {
    OpenAfterAds(1);
    player.TapWhenReady("Btn_adbaoji");
    ads.CloseEarly();
    Wait(1);
    // An ad that was closed early must not even be reported, and the bar stays at the 20 % of the
    // one ad set up before.
    EXPECT_EQ(Sent("inspire/verify"), 0);
    EXPECT_EQ(player.Read("Txt_dangqianjindu"), "20%");
    player.Screenshot("crit_start");

    player.Tap("Btn_adbaoji");
    ads.WatchToTheEnd();
    player.WaitFor("Go_ProcessWhit");
    EXPECT_TRUE(Shakes("Btn_10")) << "it follows the target";
    player.WaitFor("Go_25White");
    // Has to be read while the white flash is visible: the bar is on its way from 20 to 40 and has
    // just reached 25, and the yellow mark lights up only afterwards.
    EXPECT_FALSE(IsLit("Img_25Yellow"));
    Wait(2);
    EXPECT_EQ(player.Read("Txt_dangqianjindu"), "40%");
    EXPECT_TRUE(IsLit("Img_25Yellow"));
    EXPECT_FALSE(player.Sees("Go_25White") || player.Sees("Go_ProcessWhit") || Shakes("Btn_30"));
}

TEST_F(CritWindow, APocketOpensOnceAndFromItsMarkOn) {
    OpenAfterAds(3);
    // The numbers of the buttons are not percentages. Three ads make 60 %, which is enough for
    // Btn_30, whereas Btn_60 waits for the full 100 % named in the message below.
    EXPECT_TRUE(IsLit("Img_60Yellow") && Shakes("Btn_30"));
    EXPECT_FALSE(player.Sees("Go_60White") || IsLit("Img_100Yellow") || Shakes("Btn_60"));
    EXPECT_TRUE(player.Saved<bool>("AutoWindows_Crit"));
    player.TapWhenReady("Btn_60");
    WaitForFloat("暴击进度达到<color=#45BC00>100%</color>即可领取，快去暴击吧");

    player.Tap("Btn_30");
    AcceptClaim();
    // The closed pocket is still visible right after the claim and gives way to its contents
    // within the next seconds, so both states are checked.
    EXPECT_TRUE(player.Sees("Go_30Pocket"));
    Wait(2.5);
    EXPECT_EQ(player.Read("Txt_Opened30") + player.Read("Txt_30Type"), "300提现券");
    EXPECT_FALSE(Shakes("Btn_30") || player.Sees("Go_30Pocket"));
    player.Screenshot("crit");
    player.Tap("Btn_30");
    WaitForFloat("此红包已领取");

    player.Tap("Btn_wenhao");
    Wait(2.5);
    player.Screenshot("crit_rules");
    // The first back press closes only the rules, and the second one the window itself.
    player.PressBack();
    player.WaitUntilGone("Go_Desc");
    EXPECT_TRUE(player.Sees("Slider_jindu"));
    player.PressBack();
    player.WaitUntilGone("Slider_jindu");
}

TEST_F(CritWindow, NamesWhatAPocketHeldAndSendsNothingForAMissingOne) {
    Start();
    // The reply holds one finished task at full progress. Its reward has to appear at the first
    // pocket, and the ad button makes way for the finished text. The other pockets have no task at
    // all, which the tap on Btn_60 tries out.
    Server().Inject(
        {.path = "task/lucky_crit", .body = R"({"status": 1000, "data": {"degree": 100, "task_list": [
        {"finish_times": 1, "random_reward_list": [{}],
         "last_finish_reward": [{"bingo": true, "amount": 3, "reward_type": "coupon"}]}]}})"});
    Open();
    EXPECT_EQ(player.Read("Txt_Opened10"), "3");
    EXPECT_EQ(player.Read("Txt_10Type"), "红包券");
    EXPECT_TRUE(player.Sees("Txt_Done"));
    EXPECT_FALSE(player.Sees("Btn_adbaoji"));

    Wait(0.5);
    // Emptied after a short wait, so that the requests made by opening the window are not blamed
    // on the tap.
    Server().ClearRequests();
    player.Tap("Btn_60");
    Wait(1);
    EXPECT_EQ(Sent(""), 0);
}

} // namespace
} // namespace sorrelwick::test
