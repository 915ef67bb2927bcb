#pragma once

#include <memory>

namespace sorrelwick {

struct HttpExchange;

/// What carries requests to their servers. It is an `HttpWorker`, unless another was installed in `RunState`
/// before the first request.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    /// Sees to it that the exchange is finished, now or later and on any thread.
    virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;
    /// Makes it look again at which exchanges were aborted, and which streams drained.
    virtual void Wake() {}
};

} // namespace sorrelwick
