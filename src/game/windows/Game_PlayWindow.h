#pragma once

#include "game/windows/GameScreenWindow.h"

namespace sorrelwick {

class AudioSource;

/// The page of the answer tab: one word, picture or music question, its answers, and the streak.
class Game_PlayWindow final : public GameScreenWindow {
public:
    /// Shows the question on which the quiz stands, and takes one answer to it.
    void UpdateQuestion();
    /// Shows or hides the question, to make room for another tab's page.
    void ChangeUI(bool open) { SetActive("Go_Mid", open); }
    /// Redraws the streak and its bonus.
    void FreshInfo();

private:
    void OnInit() override;
    void OnOpen() override;

    void RunErrands();
    /// The label's parent is its ground, and comes and goes with it.
    void ShowBadge(std::string_view label, bool isShown);
    void ShowQuestion();
    void ShowLayout(std::string_view layout, std::string_view label);
    void PlayMelody();
    void StopMelody();
    void UpdateAnswer();

    void OnChoseAnswer(int number);
    void ShowMarker(std::string_view name, SceneObject& button);
    void OnRightAnswer();
    void OnWrongAnswer();
    void MoveOnWith(std::string_view message);

    Ref<AudioSource> m_music;
    bool m_canChose = true;
    int m_continueNum = 0;
    int m_questionsShown = 0;
};

} // namespace sorrelwick
