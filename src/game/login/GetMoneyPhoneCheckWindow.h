#pragma once

#include "game/login/SmsCodeWindow.h"

namespace sorrelwick {

/// Binds a phone number in two steps, the number and then the code, each on a panel of its own.
class GetMoneyPhoneCheckWindow final : public SmsCodeWindow {
public:
    GetMoneyPhoneCheckWindow();

    /// Leaves the code panel, or else closes if the close button has appeared.
    void CloseSelfWinodw();
    bool OnEscapeActive() override;

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }
    void CheckPhoneSuccess() override;
    void BindPhoneSuccess() override;
    void HideCodePanel() { SetActive("Go_CheckCodePanel", false); }

    bool m_isClosing = false;
};

} // namespace sorrelwick
