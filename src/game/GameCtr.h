#pragma once

#include "game/QuestionDeck.h"
#include "kernel/singleton/Singleton.h"
#include "platform/core/Delegate.h"

#include <string_view>

namespace sorrelwick {

enum class QuestionType;

/// The rules of the quiz: which question comes next, whether an answer is right, what a streak is worth, and
/// when an ad comes between two questions. Its counters follow the server's whenever those are ahead.
class GameCtr final : public Singleton<GameCtr> {
public:
    /// The colours of a number inside a text.
    static constexpr std::string_view Red = "FF0015";
    static constexpr std::string_view Amber = "FFB92D";

    static void SetGameUILimit();
    /// Asks the server for the player's counts, and a second later starts the quiz with what has arrived.
    void InitGameHttpSend();

    /// Counts from 1. Every answer raises it, right or wrong.
    int CurrentQuestionNum() const { return m_currentQuestionNum; }
    /// Goes to that question; a number below 1 counts as 1.
    void SetCurrentQuestionNum(int number);
    int TotalRightNum() const { return m_totalRightNum; }
    void SetTotalRightNum(int total) { m_totalRightNum = total; }

    /// The current question. Without a table its texts are empty.
    const std::string& GetQuestionDesc() const;
    QuestionType GetQuestionType() const;
    const std::string& GetRightAnswer() const;
    const std::string& GetQuestionAssets() const;
    /// Shuffled anew at each call.
    std::vector<std::string> GetAnswerList() const { return m_deck.ShuffledAnswers(); }

    /// The current question is on screen: the next answer is to it, even if the counters jump before that.
    void MarkQuestionShown() { m_shownQuestion = m_deck.Current(); }
    /// Counts and reports the answer, and moves on. The streak is the windows' business.
    bool CheckAnswer(std::string_view choseAnswer);

    /// Runs the action once: at once, or at every fifth call after an ad.
    void CheckNeedAutoAd(Action act);
    void OnAdAutoComplete() { m_needAutoAdDone = true; }
    void OnAdAutoClose();

    /// The bonus for the saved streak, in per cent.
    static int GetContinueModify();
    /// "x7" and "+10%", as rich text in a colour such as `Red`.
    static std::string GetContinueNumStr(std::string_view colorStr);
    static std::string GetContinueModifyStr(std::string_view colorStr);
    static std::string ChangeWordsColorFFB92D(std::string_view str) { return Coloured(Amber, str); }
    static std::string ChangeWordsColorFF0015(std::string_view str) { return Coloured(Red, str); }

private:
    static std::string Coloured(std::string_view colour, std::string_view text);

    void InitGame();
    void CountAnswer();
    void CountRightAnswer();
    void FreshCurrentQuestNum();
    void FreshRightQuestNum();
    void ShowFullScreenAd();
    void ShowForcedRewardAd();
    void RunUpdateQuestion();

    QuestionDeck m_deck;
    QuestionDeck::Row m_shownQuestion;
    int m_currentQuestionNum = 1;
    int m_totalRightNum = 0;

    int m_autoAdCounting = 0;
    bool m_needAutoAdDone = false;
    Action m_updateQuestion;
};

} // namespace sorrelwick
