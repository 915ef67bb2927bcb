#include "kernel/timer/ITimeManager.h"
#include "kernel/timer/TimerManager.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Timers : KernelFixture {
    static ITimerManager& Timer() { return FrameworkBoot::Timer(); }

    /// One frame of exactly that length.
    void Frame(double seconds) {
        Clock().Advance(seconds);
        App().Step();
    }
    void OnTick(int tick) { ticks.push_back(tick); }
    TimerCallback Recorder() { return {this, &Timers::OnTick}; }

    std::vector<int> ticks;
};

TEST_F(Timers, CallAsOftenAsAskedAndThenForgetTheirId) {
    const std::pair<int, std::vector<int>> cases[] = {{0, {1}}, {1, {1}}, {3, {1, 2, 3}}};
    for (const auto& [repeat, expected] : cases) {
        ticks.clear();
        const int id = Timer().Post2Scale(Recorder(), 0.2f, repeat);
        Wait(2);
        EXPECT_EQ(ticks, expected);
        EXPECT_FALSE(Timer().Cancel(id));
    }
}

TEST_F(Timers, FireStrictlyPastDueAndRepeatFromThatMoment) {
    Timer().Post2Real(Recorder(), 0.25f, ITimerManager::Forever);
    Frame(0.25);
    EXPECT_THAT(ticks, IsEmpty());
    Frame(8);
    Frame(0.25);
    EXPECT_THAT(ticks, ElementsAre(1));
    Frame(0.125);
    EXPECT_THAT(ticks, ElementsAre(1, 2));
}

TEST_F(Timers, WithoutAPeriodFireOnceAFrame) {
    for (const float delay : {0.f, -1.f})
        Timer().Post2Scale(Recorder(), delay, ITimerManager::Forever);
    Step(2);
    EXPECT_THAT(ticks, ElementsAre(1, 1, 2, 2));
}

TEST_F(Timers, OnlyRealOnesRunWhileTheGameStandsStill) {
    bool hasScaledFired = false;
    Timer().Post2Scale([&] { hasScaledFired = true; }, 0.5f);
    Timer().Post2Real(Recorder(), 0.5f);
    FrameTime::SetScale(0);
    Wait(1);
    EXPECT_THAT(ticks, ElementsAre(1));
    EXPECT_FALSE(hasScaledFired);

    FrameTime::SetScale(2);
    Wait(0.3);
    EXPECT_TRUE(hasScaledFired);
}

TEST_F(Timers, CountWholeSecondsToAMoment) {
    const std::int64_t now = Clock().LocalMilliseconds();
    for (const int offset : {-5000, 2900})
        Timer().Post2Real([this, offset] { OnTick(offset); }, DateTime::FromUnixMilliseconds(now + offset));
    Frame(2);
    EXPECT_THAT(ticks, ElementsAre(-5000));
    Frame(0.125);
    EXPECT_THAT(ticks, ElementsAre(-5000, 2900));
}

TEST_F(Timers, EndWhenCancelledOrphanedOrDropped) {
    struct Owner : Trackable {};
    auto owner = std::make_unique<Owner>();
    const int orphan = Timer().Post2Real({owner.get(), [this] { OnTick(-1); }}, 0, ITimerManager::Forever);
    owner.reset();

    const int cancelled = Timer().Post2Real(Recorder(), 0);
    EXPECT_TRUE(Timer().Cancel(cancelled));
    EXPECT_TRUE(Timer().Cancel(cancelled));

    int own = 0;
    own = Timer().Post2Real([&, mark = std::vector{7}] { Timer().Cancel(own), OnTick(mark[0]); }, 0, 5);
    Step(3);
    EXPECT_THAT(ticks, ElementsAre(7));
    for (const int id : {orphan, cancelled, own})
        EXPECT_FALSE(Timer().Cancel(id));

    const int waiting = Timer().Post2Scale(Recorder(), 0.5f);
    Timer().Post2Real([] { Timer().Init(); }, 0, 5);
    Wait(1);
    EXPECT_THAT(ticks, ElementsAre(7));
    EXPECT_FALSE(Timer().Cancel(waiting));
}

TEST_F(Timers, OneThatThrowsEndsAndTheOthersGoOn) {
    const int id = Timer().Post2Real([] { throw std::runtime_error("broken"); }, 0, ITimerManager::Forever);
    Timer().Post2Real(Recorder(), 0.001f);
    Step(3);
    EXPECT_THAT(console.Take(LogType::Exception), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(ticks, ElementsAre(1));
    EXPECT_FALSE(Timer().Cancel(id));
}

TEST_F(Timers, TheDateCheckerNotesTheDay) {
    auto& manager = dynamic_cast<TimerManager&>(Timer());
    manager.StartDateChecker();
    Frame(61);
    EXPECT_EQ(manager.LastDayOfYear(), 61);
    Frame(24 * 3600);
    EXPECT_EQ(manager.LastDayOfYear(), 62);
}

using TimeStamps = KernelFixture;

TEST_F(TimeStamps, RoundHalvesToEven) {
    const auto& time = FrameworkBoot::GetModule<ITimeManager>();
    for (const auto& [milliseconds, seconds] :
         {std::pair{10'500, "10"}, {11'500, "12"}, {10'600, "11"}, {11'499, "11"}}) {
        Clock().SetUtcMilliseconds(milliseconds);
        EXPECT_EQ(time.GetLocalTimeStampSecondsString(), seconds);
    }
}

TEST_F(TimeStamps, FollowTheServerHoweverFarOffItIs) {
    auto& time = FrameworkBoot::GetModule<ITimeManager>();
    for (const std::uint32_t serverTime : {1'700'000'030u, 1'699'999'970u, 4'000'000'000u, 5u}) {
        Clock().SetUtcMilliseconds(1'700'000'000'000);
        time.SyncServerTimeStamp(serverTime);
        Clock().Advance(2);
        EXPECT_EQ(time.GetServerTimeStampSeconds(), serverTime + 2);
        EXPECT_EQ(time.GetServerTimeStampMillisecondsString(), std::to_string(serverTime + 2) + "000");
    }
}

TEST_F(TimeStamps, ParseOnlyNumbersThatFit) {
    EXPECT_EQ(ITimeManager::GetTimeFromStampSecond(" 4294967295\n"), 4294967295u);
    EXPECT_EQ(ITimeManager::GetTimeFromStampMillisecond("1700000000123"), 1700000000123u);
    for (const char* text : {"", "12x", "1.5", "1 2", "--1"})
        EXPECT_THROW(ITimeManager::GetTimeFromStampSecond(text), std::invalid_argument) << text;
    for (const char* text : {"4294967296", "-1"})
        EXPECT_THROW(ITimeManager::GetTimeFromStampSecond(text), std::overflow_error) << text;
}

} // namespace
} // namespace sorrelwick::test
