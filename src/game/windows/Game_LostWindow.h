#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// Offered after a wrong answer: watch an ad to keep the streak, or start again from zero.
class Game_LostWindow final : public UIWindowBase {
public:
    /// Goes on to the next question, and closes. Once the window has closed it does nothing.
    void UpdateQuestion();
    void CloseSelfWinodw() { Close(); }
    bool OnEscapeActive() override;

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    void On_Btn_restart_Clicked();
    void On_Btn_AdsContinue_Clicked();
};

} // namespace sorrelwick
