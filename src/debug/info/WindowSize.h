#pragma once

#include "debug/overlay/IWindow.h"

namespace sorrelwick {
class Debugger;
}

namespace sorrelwick::debugger {

/// The tab that sizes and scales the overlay's window.
class WindowSize final : public IWindow {
public:
    explicit WindowSize(Debugger& debugger) : m_debugger(debugger) {}

    void OnWindowDraw() override;

private:
    void DrawSize();
    void DrawScale();

    Debugger& m_debugger;
    float m_scrollPosition = 0;
};

} // namespace sorrelwick::debugger
