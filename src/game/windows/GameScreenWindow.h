#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// Base of the windows that make up the game's home screen. There is nothing behind them, so the back key
/// offers to quit.
class GameScreenWindow : public UIWindowBase {
public:
    void CloseSelfWinodw() { Close(); }
    bool OnEscapeActive() override;

private:
    bool Escape2CloseWindow() const override { return true; }
};

} // namespace sorrelwick
