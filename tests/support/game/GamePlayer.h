#pragma once

#include "support/Player.h"

#include <string>

namespace sorrelwick::test {

/// A player who knows this game, and so has steps of several taps.
class GamePlayer : public Player {
public:
    using Player::Player;

    /// Waits through start-up, and agrees to the privacy terms if asked, until the game's own procedures have
    /// been started.
    void PassStartGate();

    /// From the launch to the first question, by way of the WeChat login if one is asked for.
    void StartPlaying();
    /// From the login window to the end of the player's part in it.
    void LogInByWechat();
    /// In the open phone window: asks for a code, copies it from the simulated message, and submits it.
    void BindPhoneByCode(std::string_view phone = "13812345678");
    /// Waits for a simulated message.
    std::string ReadSmsCode();

    /// Answers, and gets on to the next question: it takes the packets that cost no ad, and skips the ads.
    void AnswerRight(int questions = 1);
    /// Ends at the lost window or, with the reward module off, at the next question.
    void AnswerWrong();
    /// Waits for a question, and taps an answer. It leaves whatever follows alone.
    void Choose(bool isRight);
    /// Whether a question is waiting for its answer, with nothing in the way.
    static bool CanAnswer();
    void WaitForQuestion();

    /// The text of the message box on screen; empty when there is none.
    static std::string ReadMessageBox();
    /// Waits for a message box, and presses its first button or its second.
    void AnswerMessageBox(bool isOk);

    /// A data record as it stands now: a bool, an int, a float or a string. A missing one throws.
    template <class T>
    static T Saved(std::string_view key);

private:
    /// Sends away the ads and the packets until a question can be answered.
    void GetOnToQuestion();
};

} // namespace sorrelwick::test
