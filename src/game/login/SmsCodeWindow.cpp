/*
 * Runs the exchange that the windows for binding a phone share: a request button asks for a code,
 * and `SubmitCode` sends what the player typed. The server's answers arrive in `CheckPhoneSuccess`
 * and `BindPhoneSuccess`, which the derived window defines. That window calls `StartCountdown`,
 * and a timer then works on `m_secondsLeft`, which also decides whether the countdown or the
 * resend button shows.
 */
#include "game/login/SmsCodeWindow.h"

#include "app/AppBoot.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/core/Utf8.h"
#include "platform/widgets/InputField.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

constexpr std::size_t PhoneLength = 11;
constexpr std::size_t CodeLength = 4;
constexpr int ResendSeconds = 60;
constexpr float RequestLockSeconds = 3;

} // namespace

void SmsCodeWindow::AddRequestButton(std::string_view name) {
    AddOnClickListener(name, {this, &SmsCodeWindow::RequestCode});
}

void SmsCodeWindow::RequestCode(const InputUIOnClickEvent& click) {
    // The lock comes before the length check, so a rejected number also holds the button for three
    // seconds.
    BtnCanClickControl(click, RequestLockSeconds);
    const std::string& phone = GetInputField(m_form.phoneInput).GetText();
    // Only the length counts, in UTF-16 units rather than bytes; whether the characters are digits
    // is not looked at here.
    if (utf8::Utf16Length(phone) != PhoneLength)
        FloatMessage::Show("请按要求填写手机号");
    else
        HTTPNetMgr::Instance()->SendTaskWithDrawBindPhoneTicket_PostRequest(
            {this, &SmsCodeWindow::CheckPhoneSuccess}, {}, phone);
}

void SmsCodeWindow::SubmitCode() {
    const std::string& code = GetInputField(m_form.codeInput).GetText();
    if (utf8::Utf16Length(code) != CodeLength)
        FloatMessage::Show("请按要求填写验证码");
    else
        HTTPNetMgr::Instance()->SendTaskWithDrawBindPhone_PostRequest(
            {this, &SmsCodeWindow::BindPhoneSuccess}, {}, code);
}

void SmsCodeWindow::StartCountdown() {
    InputField& code = GetInputField(m_form.codeInput);
    code.SetText("");
    code.Select();

    m_secondsLeft = ResendSeconds;
    ShowSeconds();
    ShowCountdownOrButton();
    // The number of ticks equals the starting seconds, so the last tick brings `m_secondsLeft` to
    // 0.
    AppBoot::Timer().Post2Scale({this, &SmsCodeWindow::CountingDelta}, 1, ResendSeconds);
}

void SmsCodeWindow::CountingDelta() {
    // Shows before it subtracts: the first tick shows 60 and leaves 59, the last shows 1, leaves 0
    // and brings the button back.
    ShowSeconds();
    --m_secondsLeft;
    ShowCountdownOrButton();
}

void SmsCodeWindow::ShowSeconds() {
    SetText(m_form.countdownText, Format(m_form.countdownFormat, m_secondsLeft));
}

void SmsCodeWindow::ShowCountdownOrButton() {
    SetActive(m_form.countdown, IsCountingDown());
    SetActive(m_form.resendButton, !IsCountingDown());
}

} // namespace sorrelwick
