/*
 * Walks one player from the start gate through login, right answers and a loss, taking screenshots
 * on the way, then goes back, answers on and prints the console's lines.
 */
#include "support/game/Journey.h"
namespace sorrelwick::test {
TEST_F(Journey, Smoke) {
    player.PassStartGate();
    player.WaitFor("GetMoneyLoginWindow/Btn_WX");
    Wait(1);
    player.Screenshot("login");
    player.StartPlaying();
    Wait(3);
    player.Screenshot("q1");
    player.AnswerRight(2);
    player.Screenshot("q3");
    player.AnswerRight(2);
    Wait(3);
    player.Screenshot("q5");
    player.AnswerWrong();
    Wait(1);
    player.Screenshot("lost");
    player.PressBack();
    player.AnswerRight(14);
    for (auto& l : console.Lines()) std::cout << l.text << "\n";
}
}
