#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// Base of a page behind one of the main window's tabs. It shares that window's layer and lies under its
/// bars, and the back key leaves it open.
class CashTabPage : public UIWindowBase {
public:
    void CloseSelfWinodw() { Close(); }

protected:
    /// An override calls this first.
    void OnOpen() override;
};

} // namespace sorrelwick
