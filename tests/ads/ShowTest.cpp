/*
 * Follows ads from the preload at login through show, click and close to the next load, and checks
 * that failing, slow, refused or removed ads leave the screen free. A test asks for an ad with
 * Show(), lets time pass, and plays the viewer's part. It then compares four records: the
 * callbacks heard, the calls made to the SDK, the analytics events and the tallies. The first
 * three are emptied by reading them, so the order of the reads matters.
 */
#include "ads/AdsFixture.h"
#include "ads/bridge/GroMoreAndroidMgr.h"
#include "net/NetData.h"

namespace sorrelwick::test {
namespace {

using namespace ::testing;
using enum AdKind;

class AdShows : public AdsFixture {
protected:
    // StartAds() preloads some kinds, so each is marked as not ready afterwards; the next Show()
    // then has to go through a load.
    void StartUnloaded() {
        StartAds();
        for (const AdKind kind : AdKinds)
            GroMoreAndroidMgr::Instance().SetAdReady(kind, false);
    }

    static bool SeesAnyAd() {
        return AdViewer::SeesAd() || Player::Sees("AdBanner") || Player::Sees("AdNative");
    }
};

TEST_F(AdShows, LoginPreloadsFourAds) {
    StartAds();
    // A superset check, so the order is free and other calls may occur. The banner's id 5103 is
    // preloaded through LoadNative, which is why the native check below is asked about OneBanner.
    EXPECT_THAT(SdkCalls(),
                IsSupersetOf(Texts{"SetUserId(\"" + player.Saved<std::string>("uid") + "\")",
                                   R"(LoadNative("5103",0,1038,1080,720))",
                                   R"(LoadNative("5104",0,1038,1080,720))", R"(LoadHalfInterstitial("5105"))",
                                   R"(LoadRewardedServerJudge("5107",2,"<withheld>"))"}));
    EXPECT_TRUE(Ads().IsNativeAdLoad(AdSlotEnum::OneBanner));
    EXPECT_TRUE(Ads().IsRewardAdLoad(AdSlotEnum::OneReward));
    // FullScreen is not among the preloads; its load begins when it is first shown.
    EXPECT_FALSE(Ads().IsFullscreenAdLoad(AdSlotEnum::OneFullScreen));
}

TEST_F(AdShows, EachKindLoadsShowsCountsTwoClicksClosesAndReloads) {
    const struct {
        AdKind kind;
        std::string screen, event, heard;
        // The calls are the complete list in order. Apart from Splash, each kind loads, shows, and
        // loads again once closed. The native strip ends where the banner begins: 1038 + 720 =
        // 1758, and 1758 + 162 = 1920. Native also needs four taps to close, because the first
        // attempt is answered with Btn_Keep and only the second ends in Btn_Dislike.
        Texts tapsToClose, calls;
    } cases[] = {
        {Splash, "AdVideo", "ad_splash", "", {"Btn_Skip"}, {"ShowSplash()"}},
        {Banner,
         "AdBanner",
         "ad_banner",
         "show click click close",
         {"Btn_Close"},
         {R"(LoadBanner("5103",1080,162))", "ShowBanner(0,1758,1080,162)", R"(LoadBanner("5103",1080,162))"}},
        {Native,
         "AdNative",
         "ad_native",
         "show click click close",
         {"Btn_Close", "Btn_Keep", "Btn_Close", "Btn_Dislike"},
         {R"(LoadNative("5104",0,1038,1080,720))", "ShowNative()", R"(LoadNative("5104",0,1038,1080,720))"}},
        {HalfInterstitial,
         "AdCard",
         "ad_halfinterstitial",
         "show click click close",
         {"Btn_Close"},
         {R"(LoadHalfInterstitial("5105"))", "ShowHalfInterstitial()", R"(LoadHalfInterstitial("5105"))"}},
        {FullScreen,
         "AdVideo",
         "ad_fullscreen",
         "show click click close",
         {"Btn_Close"},
         {R"(LoadFullscreen("5106",2))", "ShowFullscreen()", R"(LoadFullscreen("5106",2))"}},
    };
    StartUnloaded();
    // Drops the preload calls, so that each row sees only its own.
    SdkCalls();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.event);
        Show(each.kind);
        player.WaitFor(each.screen);
        Wait(1);
        player.Screenshot(each.event);
        // Three taps, but only two clicks are expected in the callbacks, the events and the tally,
        // so the third must have no effect.
        for (int click = 0; click < 3; ++click)
            player.Tap(each.screen + "/Btn_Open");
        for (const std::string& button : each.tapsToClose)
            player.TapWhenReady(each.screen + "/" + button);
        // Leaves time for the reload that ends the list of calls.
        Wait(1.5);

        EXPECT_FALSE(SeesAnyAd());
        EXPECT_EQ(Heard(), each.heard);
        EXPECT_EQ(SdkCalls(), each.calls);
        EXPECT_THAT(EventIds(),
                    ElementsAre(each.event + "_adshow", each.event + "_adclick", each.event + "_adclick"));
        EXPECT_EQ(Statistics().TotalStatistics.Of(each.kind), (AdTally{1, 2}));
    }
}

TEST_F(AdShows, RewardComesBeforeTheCloseAndTheRequestIsReported) {
    StartAds();
    Show(Rewarded);
    // Compared before any wait, since the clock moves on with the test and the stamp is that of
    // the moment of showing.
    EXPECT_EQ(NetData::Instance().RewardAdStartTimeStamp(), std::to_string(Clock().UtcMilliseconds()));
    Wait(1);
    EXPECT_FALSE(player.Sees("AdLoadingWindow"));
    player.Screenshot("ad_rewarded");
    // Back does nothing while the video plays: the close is heard only after the reward, from the
    // second press, made once Btn_Close is there.
    player.PressBack();
    viewer.Click();
    player.WaitFor("AdVideo/Btn_Close");
    player.Screenshot("ad_rewarded_end");
    player.PressBack();
    Wait(1.5);

    EXPECT_EQ(Heard(), "show click end reward close");
    EXPECT_TRUE(Ads().IsRewardAdLoad(AdSlotEnum::OneReward));
    const auto reports = Server().Requests("auth/ad/request");
    // Must stop the test on failure, because reports[0] is read below. The id in that report has
    // to match the ad_requestid of the show event.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(Events(),
                ElementsAre("ad_guoguan_adbtnclick",
                            R"(ad_guoguan_adshow {"ecpm":"0","ad_id":"5107","ad_platform":"simulation",)"
                            R"("ad_formats":"rewarded","ad_biddingtype":"0","ad_requestid":")" +
                                reports[0].Field("id") + "\"}",
                            "ad_guoguan_adclick", "ad_guoguan_adshowend"));

    Show(Rewarded);
    // Closing before the end brings no reward, even though the ad is the same kind.
    viewer.CloseEarly();
    EXPECT_EQ(Heard(), "show close");
}

TEST_F(AdShows, ARewardWithoutAPurposeLeavesNoTrace) {
    StartAds();
    SdkCalls();
    // With ad_nothing the callbacks still arrive, reward included, but there is no event, no
    // server request and no tally. No new load follows within the wait either, so ShowRewarded()
    // is the single SDK call.
    Show(Rewarded, AdRewardRealSlotEnum::ad_nothing);
    viewer.Click();
    viewer.WatchToTheEnd();
    Wait(1.5);

    EXPECT_EQ(Heard(), "show click end reward close");
    EXPECT_THAT(SdkCalls(), ElementsAre("ShowRewarded()"));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(Server().Requests("auth/ad/request"), IsEmpty());
    EXPECT_EQ(Statistics().TotalStatistics.Of(Rewarded), AdTally{});
}

TEST_F(AdShows, HoweverAnAdEndsTheScreenIsGivenBack) {
    using enum AdScript;
    const struct {
        AdKind kind;
        AdScript script;
        // Loads of 3.5 seconds are still shown, while those of 5 or 6 are given up. Then
        // FullScreen and Rewarded answer "error" and the others stay silent. When a load fails
        // after 6 seconds, that answer has already been given and no second one follows.
        double loadSeconds;
        std::string heard;
    } cases[] = {
        {Splash, Normal, 0, ""},
        {Splash, ShowFails, 0, ""},
        {Banner, LoadFails, 0, ""},
        {Banner, ShowFails, 0, "error"},
        {Banner, Normal, 6, ""},
        {Native, ShowFails, 0, "error"},
        {Native, Normal, 6, ""},
        {HalfInterstitial, LoadFails, 0, ""},
        {HalfInterstitial, ShowFails, 0, "error"},
        {HalfInterstitial, ClosesEarly, 3.5, "show close"},
        {HalfInterstitial, Normal, 6, ""},
        {FullScreen, LoadFails, 0, "error"},
        {FullScreen, ShowFails, 0, "error"},
        {FullScreen, VideoBreaks, 0, "show error close"},
        {FullScreen, ClosesEarly, 3.5, "show close"},
        {FullScreen, Normal, 6, "error"},
        {FullScreen, LoadFails, 6, "error"},
        {Rewarded, LoadFails, 0, "loadError"},
        {Rewarded, ShowFails, 0, "error"},
        {Rewarded, VideoBreaks, 0, "show error close"},
        {Rewarded, ClosesEarly, 3.5, "show close"},
        {Rewarded, PlaysByItself, 0, "show end reward close"},
        {Rewarded, Normal, 5, "error"},
        {Rewarded, LoadFails, 6, "error"},
        {Rewarded, Normal, 1000, "error"},
        {FullScreen, Normal, 1000, "error"},
    };
    StartAds();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Without this an ad left over from StartAds() or an earlier row could be shown, and the
        // row's script and load time would not be tested.
        GroMoreAndroidMgr::Instance().SetAdReady(each.kind, false);
        AdViewer::Script(each.kind, each.script);
        AdViewer::SetLoadSeconds(each.kind, each.loadSeconds);
        Show(each.kind);
        // Longer than the 6 second loads, so an ad that arrives late would be seen below. The 1000
        // second loads are still under way when their rows end, which is why they come last.
        Wait(9);
        EXPECT_EQ(Heard(), each.heard);
        EXPECT_FALSE(SeesAnyAd() || player.Sees("AdLoadingWindow"));
    }
}

TEST_F(AdShows, ASlowLoadIsShownAfterAllAndALateOneIsKept) {
    StartUnloaded();
    AdViewer::SetLoadSeconds(Rewarded, 3);
    Show(Rewarded, AdRewardRealSlotEnum::ad_xinyun);
    Wait(1);
    EXPECT_TRUE(player.Sees("AdLoadingWindow/Go_Reward"));
    player.Screenshot("ad_loading");
    // After 2.5 seconds the loading window is gone though the ad needs 3. The ad is still shown
    // when it arrives, and adbtnclick is then sent a second time.
    Wait(1.5);
    EXPECT_FALSE(player.Sees("AdLoadingWindow"));
    viewer.CloseEarly();
    EXPECT_THAT(EventIds(), ElementsAre("ad_xinyun_adbtnclick", "ad_xinyun_adbtnclick", "ad_xinyun_adshow"));
    EXPECT_EQ(Heard(), "show close");

    AdViewer::SetLoadSeconds(HalfInterstitial, 1);
    Show(HalfInterstitial);
    // Puts the clock back a minute during the 1 second load, so the elapsed time is negative when
    // the ad arrives. It is then not shown but kept, and the second Show() has it on screen after
    // Step(2).
    SkipWallClock(-60);
    Wait(2);
    EXPECT_EQ(Heard(), "");
    Show(HalfInterstitial);
    Step(2);
    EXPECT_EQ(Heard(), "show");
}

TEST_F(AdShows, RefusedRequestsAnswerOnlyThoseWhoWait) {
    const auto showAll = [this] {
        // Drops the events that Forbid() caused, so that the check below concerns the shows alone.
        Events();
        for (const AdKind kind : AdKinds)
            Show(kind);
        Wait(0.5);
        EXPECT_FALSE(SeesAnyAd() || player.Sees("AdLoadingWindow"));
        EXPECT_THAT(Events(), IsEmpty());
        return Heard();
    };
    StartAds();
    SdkCalls();
    // Right after a second InitAd() requests are refused, and two kinds answer; once forbidden,
    // three do. The rest fail silently.
    Ads().InitAd();
    EXPECT_EQ(showAll(), "error loadError");

    Wait(2);
    for (const AdKind kind : AdKinds)
        Ads().Forbid(kind, 1);
    EXPECT_EQ(showAll(), "error error loadError");

    Ads().LoadNativeAd(AdSlotEnum::OneSplash);
    Ads().LoadReward(AdSlotEnum::OneReward, Hear("loaded"), Hear("refused"));
    EXPECT_EQ(Heard(), "refused");
    EXPECT_EQ(Ads().GetSlotState(AdSlotEnum::OneSplash), AdMgr::AdState::None);
    // Covers everything since the read after StartAds(): no refused request reached the SDK.
    EXPECT_THAT(SdkCalls(), IsEmpty());
}

TEST_F(AdShows, ARemoveTakesTheAdAwayEvenBeforeItHasLoaded) {
    using State = AdMgr::AdState;
    constexpr AdSlotEnum Slot = AdSlotEnum::OneNative;
    StartUnloaded();
    AdViewer::SetLoadSeconds(Native, 2);
    Show(Native);
    Wait(0.5);
    Ads().RemoveNativeAd(Slot);
    EXPECT_EQ(Ads().GetSlotState(Slot), State::Release);
    // Lets the 2 second load finish. The removed ad stays off the screen, but its slot returns to
    // Load and can serve the next Show().
    Wait(4);
    EXPECT_FALSE(SeesAnyAd());
    EXPECT_EQ(Ads().GetSlotState(Slot), State::Load);

    Show(Native);
    Step(2);
    EXPECT_TRUE(SeesAnyAd());
    EXPECT_EQ(Ads().GetSlotState(Slot), State::Show);
    Ads().RemoveNativeAd(Slot);
    EXPECT_FALSE(SeesAnyAd() || Ads().IsNativeAdLoad(Slot));

    // Another slot's load may make the kind ready while this one is still released.
    GroMoreAndroidMgr::Instance().SetAdReady(Native, true);
    Show(Native);
    EXPECT_FALSE(SeesAnyAd());
    EXPECT_EQ(Ads().GetSlotState(Slot), State::Load);
    EXPECT_EQ(Heard(), "show");
}

} // namespace
} // namespace sorrelwick::test
