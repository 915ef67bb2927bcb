#pragma once

#include "debug/overlay/Debugger.h"

namespace sorrelwick::debugger {

/// Base of a tab that offers the debugger's commands of one mark.
template <class Mark>
class CommandWindow : public IWindow {
public:
    explicit CommandWindow(Debugger& debugger) : m_debugger(debugger) {}

    void OnWindowAwake(const WindowArgs&) override {
        m_commands = m_debugger.GetDebuggerType().Commands<Mark>();
    }

protected:
    std::vector<DebugCommand<Mark>> m_commands;
    float m_scrollPosition = 0;

private:
    Debugger& m_debugger;
};

} // namespace sorrelwick::debugger
