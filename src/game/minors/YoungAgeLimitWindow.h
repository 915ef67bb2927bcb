#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Tells a player who is too young, or outside the play time, that the game ends here.
///
/// Opened with an `Action`, it lets a player who is old enough go on with that.
class YoungAgeLimitWindow final : public UIAnimatedWindowBase {
private:
    void OnOpen() override;
    void On_Btn_Age16LimitOk_Clicked();

    Action m_toDoNextAction;
};

} // namespace sorrelwick
