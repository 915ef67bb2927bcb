#pragma once

#include "platform/core/RunState.h"

namespace sorrelwick {

/// Base of what feeds `InputManager`.
class IInputProxyBase {
public:
    /// While it is off, controls still fire but no proxy dispatches anything.
    static bool IsActive() { return RunState::Get<Switch>().isOn; }
    static void SetIsActive(bool isActive) { RunState::Get<Switch>().isOn = isActive; }

private:
    struct Switch {
        bool isOn = true;
    };
};

} // namespace sorrelwick
