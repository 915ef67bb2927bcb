#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// The real-name form. It checks the number's length on the device, and neither keeps nor sends anything.
///
/// Opened with whether the player may close it, and optionally with an `Action` to follow a passed check.
class YoungAgeLimitBindIDCardWindow final : public UIAnimatedWindowBase {
public:
    /// Show a verdict that was reached elsewhere.
    void CheckSuccess();
    void CheckFail(std::string_view description);

    bool OnEscapeActive() override;

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    void ShowForm(bool isShown);
    void On_Btn_Check_Clicked();
    void On_Btn_CheckDone_Clicked();
    void CloseSelfWinodw();

    bool m_isInGame = false;
    Action m_onNextStep;
};

} // namespace sorrelwick
