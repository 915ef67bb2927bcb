/*
 * Fills the window shown after a wrong answer and offers two ways on: an ad, or a restart that
 * sets the streak to zero. Both pass UpdateQuestion along as the callback, which moves the play
 * window to its next question and closes this one. The back key counts as a restart, so it costs
 * the streak too.
 */
#include "game/windows/Game_LostWindow.h"

#include "economy/CashMgr.h"
#include "game/GameCtr.h"
#include "game/GameRecords.h"
#include "game/GameTexts.h"
#include "game/windows/Game_PlayWindow.h"
#include "platform/widgets/UIView.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

void Game_LostWindow::OnOpen() {
    using enum GameText;
    SetText("Txt_title", TextOf(LostTitle));
    SetText("Txt_comeon", TextOf(LostComfort));
    SetText("Txt_ContinueRight", TextOf(Streak, GameCtr::GetContinueNumStr(GameCtr::Amber)));
    SetText("Txt_ContinueRightModify", TextOf(StreakBonus, GameCtr::GetContinueModifyStr(GameCtr::Amber)));
    SetText("Txt_keepContinue", TextOf(KeepStreak));
    SetText("Txt_restart", TextOf(RestartStreak));

    AddOnClickListener("Btn_AdsContinue", {this, &Game_LostWindow::On_Btn_AdsContinue_Clicked});
    AddOnClickListener("Btn_restart", {this, &Game_LostWindow::On_Btn_restart_Clicked});
    GetUIView("Go_Panel").Show();
}

bool Game_LostWindow::OnEscapeActive() {
    On_Btn_restart_Clicked();
    return true;
}

void Game_LostWindow::On_Btn_restart_Clicked() {
    // Stored before the ad check, so the streak is gone even if the callback does not come.
    QuizRecords::ContinueRightNum.Set(0);
    GameCtr::Instance().CheckNeedAutoAd({this, &Game_LostWindow::UpdateQuestion});
}

void Game_LostWindow::On_Btn_AdsContinue_Clicked() {
    CashMgr::Instance().OnShowReward_LostGame({this, &Game_LostWindow::UpdateQuestion});
}

void Game_LostWindow::UpdateQuestion() {
    // Both buttons can leave a callback pending. The first to arrive closes the window, and this
    // keeps the second from skipping a question.
    if (!IsOpen())
        return;
    if (auto* play = UIManager::GetUI<Game_PlayWindow>())
        play->UpdateQuestion();
    Close();
}

} // namespace sorrelwick
