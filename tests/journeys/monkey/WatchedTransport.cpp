/*
 * Notes the path of each request to a server and wraps its completion callback before a worker
 * carries it, so that a later sweep can tell a request closed unanswered from one closed after its
 * reply.
 */
#include "journeys/monkey/WatchedTransport.h"

#include "platform/core/RunState.h"
#include "platform/http/HttpExchange.h"

namespace sorrelwick::test {

WatchedTransport& WatchedTransport::Install() {
    return RunState::Install<IHttpTransport>(std::make_unique<WatchedTransport>());
}

void WatchedTransport::Start(std::shared_ptr<HttpExchange> exchange) {
    // Only those to a server can go wrong there.
    const std::string& url = exchange->request.url;
    // The search starts behind the scheme, so it finds the slash after the host: host/a?b=1 leaves
    // /a. Without a question mark the path runs to the end.
    const auto start = url.find('/', url.find("://") + 3);
    const std::string path = start == url.npos ? "" : url.substr(start, url.find('?', start) - start);
    if (url.starts_with("http") && !path.empty())
        paths.insert(path);

    auto isDelivered = std::make_shared<bool>(false);
    // Must come before the worker starts, or a quick reply could arrive without setting the flag.
    exchange->onComplete = [isDelivered, onComplete = exchange->onComplete](const HttpResponse& response) {
        *isDelivered = true;
        onComplete(response);
    };
    m_open.push_back({exchange, std::move(isDelivered)});
    m_worker.Start(std::move(exchange));
}

bool WatchedTransport::TakeAbandoned() {
    bool isAnyAbandoned = false;
    std::erase_if(m_open, [&](const Open& open) {
        if (!open.exchange->isClosed)
            return false;
        isAnyAbandoned |= !*open.isDelivered;
        return true;
    });
    return isAnyAbandoned;
}

} // namespace sorrelwick::test
