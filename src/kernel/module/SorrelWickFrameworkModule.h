#pragma once

#include "platform/core/Ref.h"

namespace sorrelwick {

/// A long-lived service that `FrameworkBoot` makes, ticks and shuts down. A module class derives from this
/// and from the one interface through which it is reached.
class SorrelWickFrameworkModule : public Trackable {
public:
    virtual ~SorrelWickFrameworkModule() = default;

    /// Higher ones tick first and shut down last.
    virtual int Priority() const { return -888; }
    virtual bool NeedUpdate() const { return false; }

    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The module stays in memory until the run ends, and may still be called.
    virtual void Shutdown() {}
};

} // namespace sorrelwick
