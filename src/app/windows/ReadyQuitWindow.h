#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// Shown for two seconds after the back key on a main screen; a second back key in that time quits.
class ReadyQuitWindow final : public UIAnimatedWindowBase {
private:
    void OnOpen() override;
    void OnClose() override;
    bool Escape2CloseWindow() const override { return true; }
    bool OnEscapeActive() override;

    int m_timerId = 0;
};

} // namespace sorrelwick
