#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// Base of the windows that bind a phone number by SMS code. It checks the lengths of the two inputs, leaves
/// the rest to the server, and counts down the minute until the next code, also while the window is closed.
class SmsCodeWindow : public UIWindowBase {
protected:
    /// The names of the window's children.
    struct Form {
        std::string_view phoneInput, codeInput;
        /// The countdown takes the place of this button.
        std::string_view resendButton;
        std::string_view countdown, countdownText;
        /// Is given the seconds.
        std::string_view countdownFormat;
    };

    explicit SmsCodeWindow(const Form& form) : m_form(form) {}

    /// The button asks for a code, and locks itself for a moment.
    void AddRequestButton(std::string_view name);
    void SubmitCode();

    bool IsCountingDown() const { return m_secondsLeft > 0; }
    /// Also gives the keyboard to the emptied code input.
    void StartCountdown();
    void ShowCountdownOrButton();

    /// The server has sent a code.
    virtual void CheckPhoneSuccess() = 0;
    virtual void BindPhoneSuccess() = 0;

private:
    void RequestCode(const InputUIOnClickEvent& click);
    void CountingDelta();
    void ShowSeconds();

    Form m_form;
    int m_secondsLeft = 0;
};

} // namespace sorrelwick
