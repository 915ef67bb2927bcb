#pragma once

#include "platform/http/CurlTransfer.h"
#include "platform/http/HttpTransport.h"

#include <list>
#include <thread>

namespace sorrelwick {

/// The thread on which all transfers run, so that no name lookup, handshake or disk write can hold up a
/// frame.
class HttpWorker final : public IHttpTransport {
public:
    HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    /// Drops what is still running.
    ~HttpWorker() override;

    void Start(std::shared_ptr<HttpExchange> exchange) override;
    void Wake() override;

private:
    void Run();
    void StartWaiting();
    void FinishDone();

    CURLM* m_multi;
    std::list<CurlTransfer> m_transfers;

    std::mutex m_mutex;
    std::vector<std::shared_ptr<HttpExchange>> m_waiting;
    std::atomic<bool> m_isStopping = false;
    std::thread m_thread;
};

} // namespace sorrelwick
