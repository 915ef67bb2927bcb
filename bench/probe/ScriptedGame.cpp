/*
 * Prepares a run of the game from a fixed random seed and times its frames. A `Frame` opens in the
 * events phase, gets its draw-list time from the compositor's handler, and is closed by
 * `EndFrame`, which adds it to `m_cost`. That happens before the next frame, or when `TakeCost`
 * collects the total.
 */
#include "probe/ScriptedGame.h"

#include "platform/canvas/Compositor.h"
#include "platform/core/Random.h"
#include "platform/storage/Folders.h"
#include "probe/Probe.h"

namespace sorrelwick::bench {

ScriptedGame::ScriptedGame() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (!dataHome)
        throw std::runtime_error("Set XDG_DATA_HOME to a folder that the script may play in.");
    // The folder, clock and seed are set before `StartGame`, so they are in place when the game
    // starts. `Installation` puts its settings file in this same folder.
    Folders::SetWritable(std::string(dataHome) + "/sorrelwick");
    UsePackagedFolder(SORRELWICK_ASSETS_DIR);
    Clock().SetUtcMilliseconds(SystemClock().UtcMilliseconds());
    Random::Seed(1);

    App().On(Phase::Events) += {this, [this] { m_frame = Frame{WallSeconds(), ThreadCpuSeconds()}; }};
    Compositor::Current().drawGui += {this, &ScriptedGame::OnDrawListReady};
    StartGame();
}

ScriptedGame::Cost ScriptedGame::TakeCost() {
    EndFrame();
    return std::exchange(m_cost, {});
}

void ScriptedGame::BeforeFrame() {
    EndFrame();
    if (const auto exceptions = console.Take(LogType::Exception); !exceptions.empty())
        throw std::runtime_error("An exception reached the frame loop: " + exceptions.front());
    // The fixture's record of the console would count as the game's memory.
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error})
        console.Take(type);
}

void ScriptedGame::OnDrawListReady(DrawList& list) {
    if (m_frame)
        m_frame->drawListReady = WallSeconds();
    // With `drawsOneFrameIn` at 100, lists 100, 200 and so on are kept, and the others are emptied
    // after they have been composed.
    if (++m_framesComposed % drawsOneFrameIn != 0)
        list.Reset(list.Bounds().Width(), list.Bounds().Height(), list.Scale(), list.Background());
}

void ScriptedGame::EndFrame() {
    // Emptying `m_frame` keeps a frame from being counted twice when `TakeCost` has already closed
    // it.
    const auto frame = std::exchange(m_frame, std::nullopt);
    if (!frame)
        return;
    const double seconds = WallSeconds() - frame->start;
    m_cost.slowest = std::max(m_cost.slowest, seconds);
    m_cost.slowestCpu = std::max(m_cost.slowestCpu, ThreadCpuSeconds() - frame->cpuAtStart);
    // A frame without a draw list still counts towards the slowest, but not towards the totals.
    if (frame->drawListReady) {
        ++m_cost.framesDrawn;
        m_cost.untilDrawList += *frame->drawListReady - frame->start;
        m_cost.totalDrawn += seconds;
    }
}

} // namespace sorrelwick::bench
