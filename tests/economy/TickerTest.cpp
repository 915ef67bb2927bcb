/*
 * Checks the ticker from the roll that picks an amount up to the banners on screen. One test calls
 * Ticker::AmountFor alone; the others start the game through the Banners fixture and read a banner
 * by child paths below its content node. The two tests that show their own banners call Dispose
 * first, so that they do not begin with the banner of the started game.
 */
#include "economy/ticker/Ticker.h"

#include "economy/CashMgr.h"
#include "economy/ticker/MessageBroadcasting.h"
#include "platform/widgets/Text.h"
#include "support/game/CashJourney.h"

namespace sorrelwick::test {

namespace {

using Banner = MessageBroadcasting;

class Banners : public CashJourney {
protected:
    void SetUp() override {
        CashJourney::SetUp();
        Start();
    }

    static std::string TextOf(const Banner& banner, const std::string& path) {
        return Find(banner, path).RequireComponent<Text>().GetText();
    }
    static SceneObject& Find(const Banner& banner, const std::string& path) {
        return *banner.Object().FindChild("root/Content/" + path);
    }
};

} // namespace

// Each roll from 1 to 100 is taken once, so the counts are percentages: 40 + 20 + 15 + 10 + 10 + 5
// = 100. The keys are compared as exact floats.
TEST(Ticker, EachAmountHasItsShareOfTheRolls) {
    std::map<float, int> rolls;
    for (int roll = 1; roll <= 100; ++roll)
        ++rolls[Ticker::AmountFor(roll)];
    EXPECT_EQ(rolls, (std::map<float, int>{{0.3f, 40}, {0.5f, 20}, {0.8f, 15}, {1, 10}, {5, 10}, {100, 5}}));
}

TEST_F(Banners, TheTickerSaysThatItIsAnExampleAndLeavesNothingBehindOnAnotherTab) {
    const auto bannerCount = [&] {
        return std::ranges::count(player.Get("Game_MainWindow/root").Children(), "MessageBroadcastingRoot",
                                  &SceneObject::Name);
    };
    EXPECT_EQ(player.Read("MessageBroadcasting/Tag"), "示例，非真实提现");
    const std::string first = player.Read("MessageBroadcasting/Item1/Text");
    EXPECT_THAT(first, testing::MatchesRegex("恭喜玩家<color=#FF384B>.+</color>成功提现"
                                             "<color=#FF384B>(0\\.[358]|1|5|100)</color>元"));
    // Opening while a banner is up must not add a second one.
    CashMgr::Instance().OpenMessageBroadcasting();
    EXPECT_EQ(bannerCount(), 1);

    player.Tap("Game_MainWindow/Btn_TiXianDown");
    Wait(11);
    EXPECT_EQ(bannerCount(), 0);
    player.Tap("Game_MainWindow/Btn_DaTi");
    Wait(1);
    EXPECT_EQ(bannerCount(), 1);
    EXPECT_NE(player.Read("MessageBroadcasting/Item1/Text"), first);
}

TEST_F(Banners, AMarqueeShowsEachPairInTurnAndClosesItselfOnce) {
    Banner::Dispose();
    int completions = 0;
    // Three texts make three pairs, as the last is joined to the first. At 2 seconds a pair the
    // checks fall at 1, 3 and 5 seconds, the middle of each pair, and the last wait ends at 7,
    // after the 6 seconds of the whole run.
    const Banner& banner = *Banner::ShowOneX({"甲", "乙", "丙"}, 2, false, nullptr, [&] { ++completions; });
    Wait(1);
    EXPECT_NEAR(Find(banner, "Item1").Transform().AnchoredPosition().x, -390, 20);
    for (const char* pair : {"甲乙", "乙丙", "丙甲"}) {
        EXPECT_EQ(TextOf(banner, "Item1/Text") + TextOf(banner, "Item1/Text2"), pair);
        EXPECT_EQ(completions, 0);
        Wait(2);
    }
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(completions, 1);

    // Back from the pool it is still a marquee, and starts from its first place.
    ASSERT_EQ(Banner::ShowOne("丁", 2), &banner);
    Wait(1);
    EXPECT_TRUE(Find(banner, "Item1").IsActiveInHierarchy());
    EXPECT_NEAR(Find(banner, "Item1").Transform().AnchoredPosition().x, -390, 20);
}

TEST_F(Banners, TwoLinesTakeTurnsUntilAnotherBannerReplacesThem) {
    Banner::Dispose();
    // One text is too few for two lines, and none is too few for a marquee. Both calls then return
    // null instead of a banner.
    EXPECT_EQ(Banner::ShowTwo({"甲"}, 1, true), nullptr);
    EXPECT_EQ(Banner::ShowOneX({}, 1, true), nullptr);

    bool isCompleted = false;
    const Banner& lines = *Banner::ShowTwo({"甲", "乙", "丙"}, 1, true, nullptr, [&] { isCompleted = true; });
    std::string seen;
    for (int frame = 0; frame < 4.5 / FrameSeconds; ++frame) {
        // A line counts when it rests at exactly y = 0. It rests for many frames, so it is added
        // only if it is not already the last one in the string. At 1 second a line, 4.5 seconds
        // give five.
        for (const std::string item : {"Item1", "Item2"})
            if (Find(lines, item).Transform().AnchoredPosition().y == 0 &&
                !seen.ends_with(TextOf(lines, item + "/Text")))
                seen += TextOf(lines, item + "/Text");
        Step();
    }
    EXPECT_EQ(seen, "甲乙丙甲乙");

    const Banner& single = *Banner::ShowOne("丁", 60);
    // A repeating banner has no end of its own; being replaced is what completes it.
    EXPECT_TRUE(isCompleted);
    Banner::CloseAll();
    Wait(0.5);
    EXPECT_FALSE(lines.IsVisible() || single.IsVisible());
}

} // namespace sorrelwick::test
