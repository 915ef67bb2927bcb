/*
 * Plays the game by script and reports what it cost: the frame times of the main screen, set
 * against SDL's bare replay of the same screen, and the memory held over a long session.
 * `ScriptedGame` supplies the player, the stepped clock and the timing. The first visit is only
 * played, without figures.
 */
#include "game/GameCtr.h"
#include "platform/canvas/Compositor.h"
#include "probe/Probe.h"
#include "probe/ScriptedGame.h"
#include "replay/SdlReplay.h"
#include "support/game/AdViewer.h"

namespace sorrelwick::bench {
namespace {

/// The mean time that SDL alone takes to draw what is on the screen.
double ReplaySeconds() {
    constexpr int Repeats = 20;
    Compositor::RequestRedraw();
    const SdlReplay replay(*Compositor::Current().NextFrame());
    // Drawn once before the clock starts, so the mean leaves out what only a first draw has to set
    // up.
    replay.Draw();
    const double start = WallSeconds();
    for (int i = 0; i < Repeats; ++i)
        replay.Draw();
    return (WallSeconds() - start) / Repeats;
}

/// Every tenth answer is wrong, .
void PlayQuestion(test::GamePlayer& player, int number) {
    // A wrong answer is followed by a restart and then a right one, so 2000 questions bring 200
    // wrong answers and 2000 right ones.
    if (number % 10 == 0) {
        player.AnswerWrong();
        player.TapWhenReady("Game_LostWindow/Btn_restart");
    }
    player.AnswerRight();
}

} // namespace

void PayFirstVisit() {
    ScriptedGame game;
    game.player.StartPlaying();
    game.Wait(1);
}

void MeasureMainScreen() {
    ScriptedGame game;
    test::AdViewer::Script(AdKind::HalfInterstitial, test::AdScript::LoadFails);
    game.player.StartPlaying();
    game.player.AnswerRight(3);
    game.Wait(5);
    // Discards the cost of starting up and of the first answers, so the next take covers only the
    // minute of waiting.
    game.TakeCost();
    game.Wait(60);
    const ScriptedGame::Cost cost = game.TakeCost();
    if (!game.player.CanAnswer())
        throw std::runtime_error("Something covers the main screen.");

    const double wholeFrame = cost.totalDrawn / cost.framesDrawn;
    const double replay = ReplaySeconds();
    Report("frames_drawn", cost.framesDrawn);
    Report("until_draw_list_ms", 1000 * cost.untilDrawList / cost.framesDrawn);
    Report("whole_frame_ms", 1000 * wholeFrame);
    Report("replay_ms", 1000 * replay);
    Report("frame_to_replay", wholeFrame / replay);
}

void MeasureLongSession() {
    constexpr int WarmQuestions = 200, Questions = 2000;
    ScriptedGame game;
    test::AdViewer::Script(AdKind::HalfInterstitial, test::AdScript::PlaysByItself);
    game.drawsOneFrameIn = 100;
    game.player.StartPlaying();
    double warm = 0;
    for (int number = 1; number <= Questions; ++number) {
        PlayQuestion(game.player, number);
        if (number == WarmQuestions)
            warm = ResidentMebibytes();
    }
    Report("right_answers", GameCtr::Instance().TotalRightNum());
    Report("question_200_MiB", warm);
    Report("question_2000_MiB", ResidentMebibytes());
    // Growth counts from question 200, not from the start: 250 MiB then and 260 at the end give 4
    // percent.
    Report("growth_percent", 100 * (ResidentMebibytes() / warm - 1));
}

} // namespace sorrelwick::bench
