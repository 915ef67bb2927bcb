/*
 * Checks when an ad kind becomes forbidden, which rule number is reported for it, and what of this
 * outlives a restart. Some tests write tallies straight into Statistics() and count one event
 * through AppData; others show ads and act as the viewer. The outcome is read from the analytics
 * events, from Ads() and from the player's saved values. Reading the events also empties them, so
 * a test throws away what its setup caused before it triggers the event it wants to judge.
 */
#include "ads/AdsFixture.h"
#include "platform/core/Random.h"
#include "platform/storage/Settings.h"

namespace sorrelwick::test {
namespace {

using namespace ::testing;
using enum AdKind;

class AdForbids : public AdsFixture {
protected:
    /// The causes that analytics have been told since the last call, as one digit each.
    std::string RulesFired() {
        constexpr std::string_view Key = R"("forbid_rule_index":")";
        std::string rules;
        // Only the first character after the key is kept, so rules 1 and 2 together read "12",
        // while the -100 that an unlock reports would read as "-".
        for (const std::string& event : Events())
            if (const auto at = event.find(Key); at != std::string::npos)
                rules += event[at + Key.size()];
        return rules;
    }

    /// Starts a run, and waits for the device check.
    void CheckDevice(int status, int rate) {
        // Each call begins a new run that still has the values saved by the one before. Status and
        // rate are set before StartAds(), so they are in place when the ads start. Doubled braces
        // print as single ones: status 3 gives {"device": {"validityStatus": 3}}.
        Restart();
        Settings::Overlay(Format(R"({{"device": {{"validityStatus": {0}}}}})", status));
        Server().Configure(Format(R"({{"remote": {{"RandomForbid": {0}}}}})", rate));
        StartAds();
        Wait(4);
    }
};

TEST_F(AdForbids, RulesFireAtTheirThresholds) {
    enum Event { Click, Shown };
    // The counts are those just before the event.
    const struct {
        AdKind kind;
        // Each tally holds shows, then clicks. A click on {50, 3} makes {50, 4}, which is 8
        // percent and fires rule 1 for a banner; {51, 4} is 7.8 percent and does not. A show on a
        // round of {9, 5} makes {10, 5} and fires rule 3, but {8, 8} becomes only {9, 8} and stays
        // quiet.
        AdTally total, run, round;
        Event event;
        std::string rules;
    } cases[] = {
        {Splash, {50, 3}, {}, {}, Click, "1"},
        {Banner, {50, 3}, {}, {}, Click, "1"},
        {Banner, {51, 3}, {}, {}, Click, ""},
        {Native, {50, 3}, {}, {}, Click, ""},
        {HalfInterstitial, {50, 3}, {}, {}, Click, ""},
        {FullScreen, {50, 3}, {}, {}, Click, ""},
        {FullScreen, {37, 2}, {}, {}, Click, "1"},
        {Native, {50, 3}, {50, 3}, {}, Click, "2"},
        {Native, {1, 1}, {1, 1}, {}, Click, ""},
        {Native, {0, 2}, {0, 2}, {}, Click, "12"},
        {Rewarded, {33, 9}, {}, {}, Click, "1"},
        {Rewarded, {34, 9}, {}, {}, Click, ""},
        {Rewarded, {9, 8}, {9, 8}, {}, Click, ""},
        {Rewarded, {40, 11}, {40, 11}, {}, Click, "2"},
        {Rewarded, {0, 9}, {0, 9}, {}, Click, "1"},
        {Banner, {}, {}, {8, 8}, Shown, ""},
        {Banner, {}, {}, {9, 4}, Shown, ""},
        {Banner, {}, {}, {9, 5}, Shown, "3"},
        {Rewarded, {}, {}, {9, 5}, Shown, "3"},
    };
    StartAds();
    for (const int isCustomOpen : {1, 0}) {
        // The same rows run twice; with IsCustomOpen at 0 none of them may report a rule.
        Ads().SetForbidRules({.IsCustomOpen = isCustomOpen});
        for (const auto& each : cases) {
            SCOPED_TRACE(&each - cases);
            // The unlock must come before Events(), which then drops the event it may send;
            // otherwise RulesFired() would count that event towards this row.
            Ads().UnlockForbidRewarded();
            Events();
            Statistics().TotalStatistics.Set(each.kind, each.total);
            Statistics().CurrentStatistics.Set(each.kind, each.run);
            Statistics().CurrentTenShowStatistics.Set(each.kind, each.round);
            each.event == Click ? AppData::AdData().CountClick(each.kind)
                                : AppData::AdData().CountShow(each.kind);
            EXPECT_EQ(RulesFired(), isCustomOpen ? each.rules : "");
        }
    }
}

TEST_F(AdForbids, ARoundTestsItsLastShowsAndStartsAgain) {
    StartAds();
    Ads().SetForbidRules({.RoundShowNum = 2, .RoundCheckShowNum = 2, .RoundCheckClickRate = 25});
    // The click precedes the shows, so it belongs to the first round. Seven shows leave {3, 0}:
    // that round ended after 2 + 2 shows and took the click with it, and the three shows since
    // then add no third digit.
    AppData::AdData().NativeClick();
    for (int show = 0; show < 7; ++show)
        AppData::AdData().NativeShow();
    EXPECT_EQ(RulesFired(), "33");
    EXPECT_EQ(Statistics().CurrentTenShowStatistics.Of(Native), (AdTally{3, 0}));
}

TEST_F(AdForbids, ForbidsAndTotalsSurviveARestart) {
    Server().Configure(R"({"remote": {"ForbidRules": {"OnceClickNum": 2}}})");
    StartAds();
    Show(HalfInterstitial);
    viewer.Click();
    // Drops the events of the first click, so that the forbid found below can only come from the
    // second, which reaches OnceClickNum.
    Events();
    viewer.Click();
    viewer.CloseEarly();
    EXPECT_EQ(Heard(), "show click click close");
    EXPECT_THAT(Events(),
                Contains(R"(ad_halfinterstitial_forbid {"ad_show_num":"1","ad_click_num":"2",)"
                         R"("ad_show_once_num":"1","ad_click_once_num":"2","ad_show_tence_num":"1",)"
                         R"("ad_click_tence_num":"2","forbid_rule_index":"2"})"));
    Ads().ForbidRewarded(100);

    Restart();
    StartAds();
    for (const AdKind kind : AdKinds)
        EXPECT_EQ(Ads().IsForbidUser(kind), kind == HalfInterstitial || kind == Rewarded);
    EXPECT_TRUE(player.Saved<bool>("IsForbidUser_HalfInterstitial"));
    // The total comes back from before the restart, while the tally of the current run begins
    // empty.
    EXPECT_EQ(Statistics().TotalStatistics.Of(HalfInterstitial), (AdTally{1, 2}));
    EXPECT_EQ(Statistics().CurrentStatistics.Of(HalfInterstitial), AdTally{});

    Ads().UnlockForbidRewarded();
    // The second unlock has nothing left to lift, so the two calls send one event between them.
    Ads().UnlockForbidRewarded();
    EXPECT_THAT(Events(), ElementsAre(R"(ad_rewarded_forbid {"forbid_rule_index":"-100"})"));
    EXPECT_FALSE(player.Saved<bool>("IsForbidUser_Rewarded"));
}

TEST_F(AdForbids, OnlyARequestIdThatTheServerHasSeenForbidsRewards) {
    for (int run = 0; run < 2; ++run) {
        Restart();
        StartAds();
        // Both runs draw the same random numbers, so a request id made from those alone would
        // repeat in the second run.
        Random::Seed(7);
        Show(Rewarded);
        viewer.WatchToTheEnd();
        EXPECT_FALSE(Ads().IsForbidUser(Rewarded));
    }
    Heard();

    // This answer brings rule 4, yet the viewer who watched to the end still gets the reward.
    Server().Inject({.path = "auth/ad/request", .body = R"({"status": 1000, "data": 2})"});
    Show(Rewarded);
    viewer.WatchToTheEnd();
    EXPECT_EQ(Heard(), "show end reward close");
    EXPECT_EQ(RulesFired(), "4");
}

TEST_F(AdForbids, AFlaggedDeviceIsDrawnForOnceForEachRate) {
    const auto drew = [](std::string_view result) {
        return ElementsAre(Format(R"(ad_shumen_forbid {{"sm_type":"3","sm_random_forbid":"{0}"}})", result));
    };
    CheckDevice(3, 0);
    EXPECT_THAT(Events(), drew("0"));
    CheckDevice(3, 100);
    EXPECT_THAT(Events(), drew("1"));
    Show(Rewarded);
    EXPECT_EQ(Heard(), "loadError");

    CheckDevice(0, 100);
    EXPECT_FALSE(Ads().IsForbidUser_ShuMeng());
    // The rate is the one last drawn for, so there is no new draw, and the earlier result applies
    // again after the run with status 0.
    CheckDevice(3, 100);
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_TRUE(Ads().IsForbidUser_ShuMeng());

    CheckDevice(3, 50);
    // The saved draw is compared with the rate: 49 forbids at a rate of 50, and 50 does not.
    EXPECT_EQ(Ads().IsForbidUser_ShuMeng(), player.Saved<int>("random_forbid") < 50);

    // The configured 0 cannot be fetched, and 100 is used instead. The last draw was for 50, so
    // this is a changed rate and is drawn for.
    Server().Inject({.fields = {{"item_key", "RandomForbid"}}, .httpStatus = 500});
    CheckDevice(3, 0);
    EXPECT_THAT(Events(), drew("1"));
    EXPECT_EQ(player.Saved<int>("vantle_lastRandomForbid"), 100);
}

/// The ads of 200 questions: a packet with a native ad and a rewarded video after each, a half-screen ad with
/// every third packet, and a video after every fifth question. Every seventh ad is clicked, some of them
/// twice.
TEST_F(AdForbids, OrdinaryPlayForbidsNothing) {
    UseSettings(R"({"standins": {"ads": {"seconds": 0.4, "delay": 0}}})");
    StartAds();
    int adsSeen = 0;
    const auto watch = [&](AdKind kind, const std::string& screen) {
        Show(kind);
        player.WaitFor(screen);
        ++adsSeen;
        // Ad 7 gets one tap, and ad 21, a multiple of both periods, gets two.
        for (const int period : {7, 21})
            if (adsSeen % period == 0)
                player.Tap(screen + "/Btn_Open");
        if (kind == Native)
            Ads().RemoveNativeAd(AdSlotEnum::OneNative);
        else
            viewer.WatchToTheEnd();
    };
    for (int question = 1; question <= 200; ++question) {
        watch(Native, "AdNative");
        if (question % 3 == 0)
            watch(HalfInterstitial, "AdCard");
        watch(Rewarded, "AdVideo");
        if (question % 5 == 0)
            watch(question <= 50 ? FullScreen : Rewarded, "AdVideo");
    }

    // One after each of the 200 questions, plus 30 of the 40 extra videos; the ten up to question
    // 50 are FullScreen.
    EXPECT_EQ(Statistics().TotalStatistics.Of(Rewarded).shows, 230);
    EXPECT_GT(Statistics().TotalStatistics.Of(Native).clicks, 20);
    EXPECT_EQ(RulesFired(), "");
}

} // namespace
} // namespace sorrelwick::test
