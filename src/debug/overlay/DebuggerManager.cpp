/*
 * Checks a tab's path and window, files it in the root group and then wakes it.
 */
#include "debug/overlay/DebuggerManager.h"

#include "kernel/FrameworkException.h"

namespace sorrelwick::debugger {

void DebuggerManager::RegisterDebuggerWindow(std::string_view path,
                                             const std::shared_ptr<IWindow>& debuggerWindow,
                                             const WindowArgs& args) {
    // Both checks come before the tree is touched, so a throw leaves the registered tabs
    // unchanged.
    if (path.empty())
        throw FrameworkException("Path is invalid.");
    if (!debuggerWindow)
        throw FrameworkException("Debugger window is invalid.");
    m_debuggerWindowRoot.RegisterWindow(path, debuggerWindow);
    debuggerWindow->OnWindowAwake(args);
}

} // namespace sorrelwick::debugger
