#pragma once

#include "platform/core/Delegate.h"

namespace sorrelwick {

/// The frame hooks of a hot-fix layer. An empty action clears a hook.
class IHotfixManager {
public:
    virtual ~IHotfixManager() = default;

    /// The action is given the scaled and the real seconds of the frame.
    virtual void SetHotfixUpdateAction(ActionOf<float, float> action) = 0;
    virtual void SetHotfixOnDestroyAction(Action action) = 0;
};

} // namespace sorrelwick
