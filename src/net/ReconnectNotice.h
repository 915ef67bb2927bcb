#pragma once

#include "platform/core/Delegate.h"

namespace sorrelwick {

/// Asks the player to reconnect: at once the first time, then after 3 seconds, and from then on after 6.
class ReconnectNotice final : public Trackable {
public:
    /// `retry` runs when the notice is closed, whichever way.
    void Ask(const Action& retry, const Action& onShown = {});

private:
    void Reconnect(const Action& retry);

    float m_delay = 0;
};

} // namespace sorrelwick
