/*
 * Runs the untouched game on the system clock and reports how soon it shows things and how much
 * processor time it takes. `WatchedGame` steps the application at its target rate until a
 * condition holds, and throws if that takes too long or the game quits. Meanwhile a handler on the
 * compositor counts the pictures that changed.
 */
#include "platform/canvas/Compositor.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "probe/Probe.h"
#include "support/game/GamePlayer.h"

namespace sorrelwick::bench {
namespace {

constexpr double GiveUpSeconds = 30;

/// The game at its own frame rate.
class WatchedGame : public Trackable {
public:
    WatchedGame() {
        StartGame();
        Compositor::Current().drawGui += {this, &WatchedGame::OnDrawListReady};
    }

    void RunUntil(std::string_view what, const Delegate<bool()>& isDone) {
        const double deadline = WallSeconds() + GiveUpSeconds;
        while (!isDone()) {
            if (WallSeconds() > deadline || m_application.IsQuitting())
                throw std::runtime_error("Waited in vain for " + std::string(what));
            // Waits from the start of the last frame, not its end, so the frame's own work is part
            // of the interval: at 60 frames a second, 5 ms of work leaves about 11.7 ms of sleep.
            SystemClock().Sleep(m_frameStart + 1.0 / m_application.targetFrameRate - WallSeconds());
            m_frameStart = WallSeconds();
            m_application.Step();
        }
    }

    /// Returns the percentage of one core that the whole process took.
    double RunFor(double seconds) {
        const double start = WallSeconds(), cpuAtStart = ProcessCpuSeconds();
        RunUntil("the time to pass", [&] { return WallSeconds() >= start + seconds; });
        // The last frame may run past `seconds`, so the divisor is the time that really passed.
        // One CPU second in 5 seconds gives 20, and several busy threads can give more than 100.
        return 100 * (ProcessCpuSeconds() - cpuAtStart) / (WallSeconds() - start);
    }

    /// Those that differed from the one before.
    int FramesDrawn() const { return m_framesDrawn; }

private:
    void OnDrawListReady(DrawList& list) {
        // The first list counts even if it is empty and so equals the initial `m_shown`.
        if (m_framesDrawn == 0 || list.Patches() != m_shown) {
            m_shown = list.Patches();
            ++m_framesDrawn;
        }
    }

    Application m_application{std::make_unique<SystemClock>()};
    double m_frameStart = 0;
    std::vector<Patch> m_shown;
    int m_framesDrawn = 0;
};

} // namespace

void MeasureReturn(double launchTime) {
    WatchedGame game;
    game.RunUntil("a frame", [&] { return game.FramesDrawn() > 0; });
    Report("first_frame_s", WallSeconds() - launchTime);
    game.RunUntil("the logo", [] { return test::Player::Sees("CompanyLogoWindow"); });
    Report("logo_s", WallSeconds() - launchTime);
    game.RunUntil("a question", &test::GamePlayer::CanAnswer);
    Report("first_question_s", WallSeconds() - launchTime);
    game.RunFor(2);
    Report("main_screen_core_percent", game.RunFor(5));
}

void MeasureStillScreen() {
    WatchedGame game;
    game.RunUntil("a question", &test::GamePlayer::CanAnswer);
    game.RunFor(4);
    // Taken after four seconds of settling, so changes during those are not held against the still
    // screen.
    const int drawnBefore = game.FramesDrawn();
    Report("core_percent", game.RunFor(10));
    if (game.FramesDrawn() != drawnBefore)
        throw std::runtime_error("Something moves on the still screen.");
}

} // namespace sorrelwick::bench
