#pragma once

#include "game/login/SmsCodeWindow.h"

namespace sorrelwick {

/// Binds a phone number by SMS code, for the login and before a withdrawal.
///
/// Opened with an optional `Action`, which runs once the number is bound.
class GetMoneyLoginPhoneWindow final : public SmsCodeWindow {
public:
    GetMoneyLoginPhoneWindow();

    void CloseSelfWinodw() { Close(); }

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }
    void On_Btn_Tijiao_Clicked(const InputUIOnClickEvent& click);
    void CheckPhoneSuccess() override;
    void BindPhoneSuccess() override;

    Action m_onBindSuccess;
};

} // namespace sorrelwick
