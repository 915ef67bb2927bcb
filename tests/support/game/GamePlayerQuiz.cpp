/*
 * Plays the quiz through its screens, from the login to the answers. `CanAnswer` is the state that
 * the other steps aim for: `WaitForQuestion` waits for it, and `GetOnToQuestion` also clears ads
 * and packets on the way there. The right answer and the question number come from the game
 * itself, while each answer is given by a tap on its button.
 */
#include "game/GameCtr.h"
#include "kernel/text/Format.h"
#include "net/NetData.h"
#include "support/game/GamePlayer.h"

#include <algorithm>

namespace sorrelwick::test {

void GamePlayer::StartPlaying() {
    PassStartGate();
    WaitUntil("the login or the quiz", [] { return Sees("GetMoneyLoginWindow/Btn_WX") || CanAnswer(); });
    if (!CanAnswer())
        LogInByWechat();
    WaitForQuestion();
}

void GamePlayer::LogInByWechat() {
    TapWhenReady("GetMoneyLoginWindow/Btn_WX");
    // A stand-in that has been told what to answer shows no screen.
    if (Sees("WechatAuth/Btn_Allow"))
        TapWhenReady("WechatAuth/Btn_Allow");
}

void GamePlayer::BindPhoneByCode(std::string_view phone) {
    WaitUntil("the phone window", [] { return CanTap("GetMoneyLoginPhoneWindow/Input_phone"); });
    Wait(0.3);
    Fill("GetMoneyLoginPhoneWindow/Input_phone", phone);
    TapWhenReady("GetMoneyLoginPhoneWindow/Btn_getYanzheng");
    // The argument is evaluated first, so the message is read and dismissed before the field is
    // tapped.
    Fill("GetMoneyLoginPhoneWindow/Input_yanzheng", ReadSmsCode());
    TapWhenReady("GetMoneyLoginPhoneWindow/Btn_Tijiao");
}

std::string GamePlayer::ReadSmsCode() {
    WaitFor("SmsMessage/Txt_Message");
    const std::string message = Read("SmsMessage/Txt_Message");
    Tap("SmsMessage/Btn_Dismiss");
    // Four characters from the first digit on: "Code 4821, thanks" gives "4821". A message without
    // a digit makes `substr` throw.
    return message.substr(message.find_first_of("0123456789"), 4);
}

void GamePlayer::AnswerRight(int questions) {
    // The loop counts a round only when the question number has changed, so a tap that was lost is
    // made again. Zero questions only gets on to the next one.
    for (int answered = 0; answered < questions;) {
        // A question's packet is fetched a moment after the question appears.
        Wait(0.3);
        GetOnToQuestion();
        const int before = GameCtr::Instance().CurrentQuestionNum();
        Choose(true);
        // An ad that appears between press and release takes the tap.
        answered += GameCtr::Instance().CurrentQuestionNum() != before;
    }
    GetOnToQuestion();
}

void GamePlayer::AnswerWrong() {
    GetOnToQuestion();
    Choose(false);
    // Any value but 1 counts as off.
    if (NetData::Instance().IsOpenFullModule() != 1)
        return WaitForQuestion();
    WaitFor("Game_LostWindow/Btn_restart");
    // A window that has just opened does not hear the back key.
    Wait(0.4);
}

void GamePlayer::Choose(bool isRight) {
    WaitForQuestion();
    // Takes the first button whose label fits. If the right answer is on button 1, a wrong choice
    // reads button 1, passes it over and taps button 2.
    for (int number = 1;; ++number) {
        const std::string answer = Read(Format("Game_PlayWindow/Txt_Btn{0}Desc", number));
        if ((answer == GameCtr::Instance().GetRightAnswer()) == isRight)
            return Tap(Format("Game_PlayWindow/Btn_{0}", number));
    }
}

// One button stands for them all. The two marks rule out a question that has been answered but is
// still on screen.
bool GamePlayer::CanAnswer() {
    return CanTap("Game_PlayWindow/Btn_1") && !Sees("Game_PlayWindow/Trans_Right") &&
           !Sees("Game_PlayWindow/Trans_Wrong");
}

void GamePlayer::WaitForQuestion() {
    WaitUntil("a question", &CanAnswer);
}

void GamePlayer::GetOnToQuestion() {
    // The order decides, since the first one seen is taken: a video is skipped rather than closed,
    // and a packet is opened only when neither of the window's other two buttons is seen.
    constexpr std::string_view WaysOn[] = {"AdCard/Btn_Close",
                                           "AdVideo/Btn_Skip",
                                           "AdVideo/Btn_Close",
                                           "GetMoneyTakeItWindow/Btn_Close",
                                           "GetMoneyTakeItWindow/Btn_PuTongLingQu",
                                           "GetMoneyTakeItWindow/Btn_Open"};
    // Up to 40 rounds of 0.3 s, so about 12 s of game time besides the taps. A button that is seen
    // but cannot be tapped yet is left for the next round. If no question has come by then, the
    // wait at the end reports it.
    for (int attempt = 0; attempt < 40 && !CanAnswer(); ++attempt) {
        Wait(0.3);
        const auto* way = std::ranges::find_if(WaysOn, &Sees);
        if (way != std::end(WaysOn) && CanTap(*way))
            Tap(*way);
    }
    WaitForQuestion();
}

} // namespace sorrelwick::test
