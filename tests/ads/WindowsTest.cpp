/*
 * Checks the windows around ads: the loading window, the countdown before a reward, and the
 * simulated ads that stand in for the SDK when the editor setting is on. Windows open with a
 * delay, so the tests step through time and look just before and just after each change. Callbacks
 * are recorded by Hear() and read at the end, which also shows that nothing extra was called.
 */
#include "ads/AdsFixture.h"
#include "ads/windows/AdWindows.h"
#include "ads/windows/RewardCountDownWindow.h"
#include "app/AppBoot.h"
#include "platform/storage/Settings.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::test {
namespace {

using namespace ::testing;

class AdWindowsTest : public AdsFixture {
protected:
    // The ads start before the editor setting is on, so their SDK calls are dropped here; any call
    // found later comes from a simulated ad.
    void StartInQAMode() {
        StartAds();
        Settings::Overlay(R"({"editor": true})");
        SdkCalls();
    }
};

TEST_F(AdWindowsTest, ACloseReachesALoadingWindowThatHasNotArrivedYet) {
    StartAds();
    AdWindows::OpenAdLoadingWindow(true);
    // Makes sure the close is sent while the window is still on its way; otherwise the test would
    // only cover an ordinary close.
    ASSERT_FALSE(player.Sees("AdLoadingWindow"));
    AdWindows::CloseAdLoadingWindow();
    Wait(0.6);
    EXPECT_FALSE(player.Sees("AdLoadingWindow"));
}

TEST_F(AdWindowsTest, TheLoadingWindowsTimerEndsWhenItsCloseBegins) {
    StartAds();
    AdWindows::OpenAdLoadingWindow(false);
    Wait(1);
    // A second open while the window is up changes neither its content nor its timer: it still
    // shows Go_Interstitial and is gone 2.4 seconds after the first open.
    AdWindows::OpenAdLoadingWindow(true);
    EXPECT_TRUE(player.Sees("AdLoadingWindow/Go_Interstitial"));
    Wait(1.4);
    EXPECT_FALSE(player.Sees("AdLoadingWindow"));

    AdWindows::OpenAdLoadingWindow(true);
    Wait(0.5);
    AdWindows::CloseAdLoadingWindow();
    Wait(0.5);
    AdWindows::OpenAdLoadingWindow(true);
    // Had the first open's timer survived the close, it would have ended this window about a
    // second after it opened. It is still there after 1.9.
    Wait(1.9);
    EXPECT_TRUE(player.Sees("AdLoadingWindow/Go_Reward"));
    AdWindows::CloseAdLoadingWindow();
    Wait(0.5);
    EXPECT_FALSE(player.Sees("AdLoadingWindow"));
}

TEST_F(AdWindowsTest, TheCountDownRunsItsActionOnlyIfItIsLeftAlone) {
    constexpr std::string_view Window = "RewardCountDownWindow";
    const auto openForTwoSeconds = [&](const UIParams& params) {
        UIManager::OpenUIWindow<RewardCountDownWindow>(params);
        player.WaitFor(Window);
        EXPECT_EQ(player.Read("Txt_countDownSecond"), "3");
        Wait(2.2);
        EXPECT_EQ(player.Read("Txt_countDownSecond"), "1");
    };
    StartAds();

    openForTwoSeconds({Hear("tapped away")});
    player.Screenshot("ad_count_down");
    player.Tap("RewardCountDownWindow/Btn_bg");
    Wait(2);
    openForTwoSeconds({Hear("backed out")});
    player.PressBack();
    Wait(2);
    // Without an action the countdown simply runs out.
    openForTwoSeconds({});
    Wait(2);
    // The game is paused before the last countdown, which must reach its end all the same.
    AppBoot::Instance()->PauseGame();
    openForTwoSeconds({Hear("reached")});
    Wait(2);

    EXPECT_EQ(Heard(), "reached");
    EXPECT_FALSE(player.Sees(Window));
}

TEST_F(AdWindowsTest, SimulatedAdsCanBeClosedASecondAfterTheirCountDown) {
    const struct {
        AdKind kind;
        std::string window;
        int seconds;
        std::string heard;
    } cases[] = {
        {AdKind::HalfInterstitial, "SimulateAdHalfinterstitalWindow", 1, "close"},
        {AdKind::FullScreen, "SimulateAdFullscreenWindow", 3, "close"},
        {AdKind::Rewarded, "SimulateAdRewardWindow", 10, "loaded show end reward close"},
    };
    StartInQAMode();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window);
        Show(each.kind);
        player.WaitFor(each.window);
        EXPECT_EQ(player.Read(each.window + "/Txt_countDown"), std::to_string(each.seconds));
        // For FullScreen this is 3.6 seconds: the countdown reads 0 but there is no close button
        // yet, and back is ignored. At 4.6 seconds the button is there.
        Wait(each.seconds + 0.6);
        player.PressBack();
        EXPECT_EQ(player.Read(each.window + "/Txt_countDown"), "0");
        EXPECT_FALSE(player.Sees(each.window + "/Btn_close"));
        if (each.kind == AdKind::FullScreen)
            player.Screenshot("ad_simulated_counting");
        Wait(1);
        if (each.kind == AdKind::Rewarded)
            player.Screenshot("ad_simulated_closable");
        player.Tap(each.window + "/Btn_close");
        player.WaitUntilGone(each.window);
        EXPECT_EQ(Heard(), each.heard);
    }
    EXPECT_THAT(SdkCalls(), IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(AdWindowsTest, SimulatedStripsAndLoadsLeaveTheSdkAlone) {
    StartInQAMode();
    Show(AdKind::Native);
    Ads().RemoveNativeAd(AdSlotEnum::OneNative);
    Ads().LoadReward(AdSlotEnum::OneReward, Hear("loaded"));
    // Too short for the simulated load, whose "loaded" is heard only after the next wait.
    Wait(0.9);
    EXPECT_FALSE(player.Sees("SimulateAdNativeWindow"));
    EXPECT_EQ(Heard(), "");

    // Native is asked for twice, yet one press of back leaves no native window.
    for (const AdKind kind : {AdKind::Splash, AdKind::Banner, AdKind::Native, AdKind::Native})
        Show(kind);
    Wait(1);
    player.Screenshot("ad_simulated_strips");
    player.Tap("SimulateAdBannerWindow/Btn_close");
    player.PressBack();
    Wait(1);

    EXPECT_FALSE(player.Sees("SimulateAdBannerWindow") || player.Sees("SimulateAdNativeWindow"));
    EXPECT_EQ(Heard(), "loaded");
    EXPECT_THAT(SdkCalls(), IsEmpty());
}

} // namespace
} // namespace sorrelwick::test
