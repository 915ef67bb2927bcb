/*
 * Checks the counters of minutes and days that the app keeps while it runs, and what it saves and
 * uploads at each tick. The tests move the wall clock or wait for a tick, then read the counters
 * back from the saved records.
 */
#include "app/AppFixture.h"
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/record/FileBasedPrefs.h"

namespace sorrelwick::test {
namespace {

constexpr double Day = 24 * 3600;

class MinuteClock : public AppFixture {
protected:
    void WaitForTick() {
        const int before = player.Saved<int>("GameTimeTotal");
        // A tick is recognised by the growing total, so the helper works from any point within a
        // minute; 61 seconds leaves one to spare.
        player.WaitUntil(
            "a minute", [&] { return player.Saved<int>("GameTimeTotal") > before; }, 61);
        Step();
    }

    /// Minutes in all, minutes today, days.
    std::array<int, 3> Counters() {
        return {player.Saved<int>("GameTimeTotal"), player.Saved<int>("GameTimeTotalToday"),
                player.Saved<int>("playDay")};
    }

    static bool IsTodayFirstOpen() {
        return AppBoot::DataNode().GetData<VarBool>("App.IsTodayFirstOpen")->Value();
    }
};

TEST_F(MinuteClock, CountsAndSavesEveryMinuteButUploadsOnlyThoseWithATouch) {
    WaitAtConsent();
    Wait(55);
    EXPECT_THAT(Counters(), ElementsAre(0, 0, 1));
    const std::string onDisk = FileBasedPrefs::GetSaveFileAsJson();
    Server().ClearRequests();

    WaitForTick();
    EXPECT_THAT(Counters(), ElementsAre(1, 1, 1));
    EXPECT_NE(FileBasedPrefs::GetSaveFileAsJson(), onDisk);
    EXPECT_THAT(Server().Requests(), IsEmpty());

    player.TapAt({10, 10});
    WaitForTick();
    WaitForTick();
    EXPECT_THAT(Counters(), ElementsAre(3, 3, 1));
    // Two minutes have passed since the tap but one request was sent: the second minute had no
    // touch.
    ASSERT_EQ(Server().Requests().size(), 1u);
    EXPECT_THAT(Server().Requests()[0].body, HasSubstr("60"));
}

TEST_F(MinuteClock, OnlyTheFirstMidnightOfARunStartsANewDay) {
    WaitAtConsent();
    Server().ClearRequests();
    // The first skipped day resets today's minutes to 0 and makes it day 2. After the second,
    // today's minutes go on to 1 and the day stays 2, with no further "visitor" request.
    for (const auto expected : {std::array{1, 0, 2}, std::array{2, 1, 2}}) {
        SkipWallClock(Day);
        WaitForTick();
        EXPECT_EQ(Counters(), expected);
        EXPECT_EQ(Server().Requests("visitor").size(), 1u);
    }
    EXPECT_FALSE(HasStarted());
}

TEST_F(MinuteClock, TheDayIsTheLocalDateAlsoAfter2038) {
    // 31 December 2039, 23:00 in China.
    Clock().SetUtcMilliseconds(2'208'956'400'000);
    WaitAtConsent();
    // The stored number is midnight of the local date counted as if it were UTC: 23:00 in China is
    // 15:00 UTC, and 2208956400 - 15 * 3600 = 2208902400. It exceeds 2147483647, the largest
    // signed 32-bit value.
    EXPECT_EQ(player.Saved<std::string>("IS_NEW_DAY"), "2208902400");
    EXPECT_TRUE(IsTodayFirstOpen());

    Restart();
    WaitAtConsent();
    EXPECT_FALSE(IsTodayFirstOpen());

    // One hour takes 23:00 to local midnight, while the UTC date is still 31 December.
    SkipWallClock(3600);
    Restart();
    WaitAtConsent();
    EXPECT_TRUE(IsTodayFirstOpen());
    EXPECT_EQ(player.Saved<int>("playDay"), 2);
}

} // namespace
} // namespace sorrelwick::test
