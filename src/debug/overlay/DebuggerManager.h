#pragma once

#include "debug/overlay/WindowGroup.h"

namespace sorrelwick::debugger {

/// The registry of the debugger's tabs.
class DebuggerManager {
public:
    /// Wakes the window even if its name is taken. Throws for an empty path or a null window.
    void RegisterDebuggerWindow(std::string_view path, const std::shared_ptr<IWindow>& debuggerWindow,
                                const WindowArgs& args = {});

    WindowGroup& DebuggerWindowRoot() { return m_debuggerWindowRoot; }

private:
    WindowGroup m_debuggerWindowRoot;
};

} // namespace sorrelwick::debugger
