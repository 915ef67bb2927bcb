/*
 * Lets one request through at a time: Begin raises a flag and hands out two endings, each of which
 * lowers it.
 */
#include "economy/common/PendingRequest.h"

#include "economy/common/Flows.h"

namespace sorrelwick {

std::optional<PendingRequest::Reply> PendingRequest::Begin(const Action& onSuccess, const Action& onFail) {
    if (std::exchange(m_isPending, true))
        return std::nullopt;
    return Reply{Ending(onSuccess), Ending(onFail)};
}

Action PendingRequest::Ending(const Action& then) {
    return Flows::Once({this, [this, then] {
                            // Lowered first, so that the action may begin another request.
                            m_isPending = false;
                            then();
                        }});
}

} // namespace sorrelwick
