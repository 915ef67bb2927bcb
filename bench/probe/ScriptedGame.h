#pragma once

#include "platform/render/DrawList.h"
#include "support/RunFixture.h"
#include "support/game/GamePlayer.h"

namespace sorrelwick::bench {

/// The game in its window, played by a script on a stepped clock, with a stop-watch on every frame.
class ScriptedGame final : public test::RunFixture {
public:
    /// What frames took, in seconds. A frame lasts until the next is prepared, so it includes the little that
    /// the script does in between.
    struct Cost {
        int framesDrawn = 0;
        /// Of the frames that were drawn: until their draw lists were ready, and in all.
        double untilDrawList = 0;
        double totalDrawn = 0;
        double slowest = 0;
        /// In the main thread's CPU time, which other programs disturb less.
        double slowestCpu = 0;
    };

    ScriptedGame();
    ~ScriptedGame() override { TearDown(); }

    /// Of the frames since the last take.
    Cost TakeCost();

    test::GamePlayer player{*this};
    /// Every frame is composed, with all the pictures that takes, but hours of play pass much sooner when few
    /// are then drawn.
    int drawsOneFrameIn = 1;

private:
    struct Frame {
        double start;
        double cpuAtStart;
        std::optional<double> drawListReady;
    };

    void TestBody() override {}
    void BeforeFrame() override;
    void OnDrawListReady(DrawList& list);
    void EndFrame();

    std::optional<Frame> m_frame;
    Cost m_cost;
    int m_framesComposed = 0;
};

} // namespace sorrelwick::bench
