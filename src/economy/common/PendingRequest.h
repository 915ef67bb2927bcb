#pragma once

#include "platform/core/Delegate.h"

#include <optional>

namespace sorrelwick {

/// Keeps a second tap from posting an order or a claim again while the first is on its way.
///
///     if (const auto reply = order.Begin(showSuccess))
///         net.SendWithdrawOrderRequest(id, reply->onSuccess, reply->onFail);
class PendingRequest : public Trackable {
public:
    /// Either ends the wait. A success after the time-out is still passed on, since the server has paid; but
    /// no request succeeds twice.
    struct Reply {
        Action onSuccess;
        Action onFail;
    };

    /// None while the last request is pending.
    std::optional<Reply> Begin(const Action& onSuccess, const Action& onFail = {});
    bool IsPending() const { return m_isPending; }

private:
    Action Ending(const Action& then);

    bool m_isPending = false;
};

} // namespace sorrelwick
