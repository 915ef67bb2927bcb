#pragma once

#include "kernel/event/EventPool.h"

namespace sorrelwick {

/// The game's event bus as a module: the first to tick and the last to shut down.
class EventManager final : public SorrelWickFrameworkModule, public EventPool {
public:
    EventManager() : EventPool({.allowNoHandler = true, .allowMultiHandler = true}) {}

    int Priority() const override { return 100; }
    bool NeedUpdate() const override { return true; }
    void Update(float, float) override { DeliverQueued(); }
    void Shutdown() override { Reset(); }
};

} // namespace sorrelwick
