#pragma once

#include "ui/window/UIAnimatedWindowBase.h"

namespace sorrelwick {

/// The title bar above an agreement in the embedded web view. It is opened with the title.
class XieyiWindow final : public UIAnimatedWindowBase {
private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }
    bool OnEscapeActive() override;
    void CloseWithPage();
};

} // namespace sorrelwick
