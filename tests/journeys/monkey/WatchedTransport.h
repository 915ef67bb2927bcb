#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpTransport.h"
#include "platform/http/HttpWorker.h"

#include <set>
#include <string>
#include <vector>

namespace sorrelwick::test {

/// Carries the game's requests as usual, and keeps what the game's thread alone knows of them: where they
/// went, and which ones the game gave up before their replies came. Install one for each run, before the game
/// sends anything.
class WatchedTransport final : public IHttpTransport {
public:
    static WatchedTransport& Install();

    void Start(std::shared_ptr<HttpExchange> exchange) override;
    void Wake() override { m_worker.Wake(); }

    /// Whether the game has closed a request without its reply since the last call, whose reply the server
    /// may be holding still.
    bool TakeAbandoned();

    /// The paths of the requests to a server, in this run.
    std::set<std::string> paths;

private:
    struct Open {
        std::shared_ptr<HttpExchange> exchange;
        std::shared_ptr<bool> isDelivered;
    };

    std::vector<Open> m_open;
    HttpWorker m_worker;
};

} // namespace sorrelwick::test
