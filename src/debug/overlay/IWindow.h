#pragma once

#include <any>
#include <vector>

namespace sorrelwick::debugger {

using WindowArgs = std::vector<std::any>;

/// A tab of the debugger.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// Once, right after it is registered.
    virtual void OnWindowAwake(const WindowArgs&) {}
    /// When the player chooses it, which the first tab of a group does not need.
    virtual void OnWindowEnter() {}
    virtual void OnWindowExit() {}
    /// In every GUI pass while it is shown.
    virtual void OnWindowDraw() = 0;
};

} // namespace sorrelwick::debugger
