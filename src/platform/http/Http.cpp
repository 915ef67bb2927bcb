/*
 * Runs the main thread's half of HTTP. Send packs a request into a shared exchange, and HttpClient
 * lists it and starts it on the transport. In the Completions phase Deliver passes streamed data
 * to onData and finished replies to onComplete. Refusal, completion and Abort all end in Close,
 * which marks the exchange closed, unlists it and drops its callbacks.
 */
#include "platform/http/Http.h"

#include "platform/core/RunState.h"
#include "platform/http/HttpWorker.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"

#include <algorithm>
#include <chrono>

namespace sorrelwick {
namespace {

struct UserAgent {
    std::string text;
};

// An installed transport counts only if it is there before the HttpClient is made, since the
// client keeps the reference it gets here.
IHttpTransport& Transport() {
    IHttpTransport* installed = RunState::Find<IHttpTransport>();
    return installed ? *installed : RunState::Install<IHttpTransport>(std::make_unique<HttpWorker>());
}

/// The main thread's side of the client: the open exchanges, in the order they were sent.
class HttpClient : public Trackable {
public:
    HttpClient() { Application::Current().On(Phase::Completions) += {this, &HttpClient::Deliver}; }

    ~HttpClient() {
        // Close erases the list's own pointer, so it is given a copy that outlives the erasure.
        while (!m_open.empty())
            Close(std::shared_ptr(m_open.back()));
    }

    void Open(const std::shared_ptr<HttpExchange>& exchange) {
        m_open.push_back(exchange);
        m_transport.Start(exchange);
    }

    void Close(const std::shared_ptr<HttpExchange>& exchange) {
        exchange->isClosed = true;
        std::erase(m_open, exchange);
        if (!exchange->isFinished)
            m_transport.Wake();
        // A callback may own an HttpTransfer that owns this exchange; clearing it breaks the
        // cycle.
        exchange->onData = nullptr;
        exchange->onComplete = nullptr;
    }

    int OpenCount() const { return static_cast<int>(m_open.size()); }

    // A stream with a full backlog is not counted: it waits for Deliver, which cannot run while
    // AwaitReplies blocks the thread.
    int UnansweredCount() const {
        return static_cast<int>(std::ranges::count_if(m_open, [](const auto& exchange) {
            return !exchange->isFinished && !exchange->backlog.IsFull();
        }));
    }

private:
    void Deliver() {
        // Callbacks may send or close exchanges, so the loop walks a copy and skips those closed
        // on the way.
        for (const auto& exchange : std::vector(m_open)) {
            // A reply is held back until a later frame than its Send, however fast it came.
            if (exchange->isClosed || exchange->sentInFrame == FrameTime::FrameCount())
                continue;
            // Read first: only then is the backlog sure to hold the last of the data.
            const bool isFinished = exchange->isFinished;
            if (!HandOverBacklog(*exchange))
                Complete(exchange, {.error = "The receiver refused the data"});
            else if (isFinished)
                Complete(exchange, std::move(exchange->response));
        }
    }

    bool HandOverBacklog(HttpExchange& exchange) {
        const std::string bytes = exchange.backlog.Take();
        if (bytes.empty())
            return true;
        // Taking the data made room, so a paused transfer can go on.
        m_transport.Wake();
        bool isAccepted = false;
        Guarded([&] { isAccepted = exchange.onData(bytes); });
        return isAccepted;
    }

    void Complete(const std::shared_ptr<HttpExchange>& exchange, HttpResponse response) {
        const Http::Completion onComplete = exchange->onComplete;
        // Closing first means that IsRunning is already false inside the callback; the copy above
        // survives Close.
        Close(exchange);
        Guarded([&] { onComplete(response); });
    }

    IHttpTransport& m_transport = Transport();
    std::vector<std::shared_ptr<HttpExchange>> m_open;
};

} // namespace

bool HttpTransfer::IsRunning() const {
    return m_exchange && !m_exchange->isClosed;
}

std::uint64_t HttpTransfer::ReceivedBytes() const {
    return m_exchange ? m_exchange->receivedBytes.load() : 0;
}

float HttpTransfer::Progress() const {
    if (!m_exchange)
        return 0;
    if (m_exchange->isFinished && m_exchange->response.IsSuccess())
        return 1;
    // At 50 of 200 bytes this gives 0.25; an unknown length, -1, gives 0.
    const std::int64_t expected = m_exchange->expectedBytes;
    return expected > 0 ? std::min(1.f, static_cast<float>(ReceivedBytes()) / static_cast<float>(expected))
                        : 0;
}

void HttpTransfer::Abort() {
    // Through a copy: letting go of the callbacks may destroy this handle.
    if (IsRunning())
        RunState::Get<HttpClient>().Close(std::shared_ptr(m_exchange));
}

HttpTransfer Http::Send(HttpRequest request, Completion onComplete) {
    auto exchange = std::make_shared<HttpExchange>();
    exchange->isStreamed = request.onData != nullptr;
    // Taken out of the request so that Close, which clears only the exchange's callbacks, lets go
    // of it fully.
    exchange->onData = std::exchange(request.onData, nullptr);
    exchange->onComplete = std::move(onComplete);
    exchange->request = std::move(request);
    exchange->userAgent = RunState::Get<UserAgent>().text;
    exchange->sentInFrame = FrameTime::FrameCount();
    RunState::Get<HttpClient>().Open(exchange);
    return HttpTransfer(std::move(exchange));
}

void Http::SetUserAgent(std::string userAgent) {
    RunState::Get<UserAgent>().text = std::move(userAgent);
}

int Http::InFlight() {
    const HttpClient* client = RunState::Find<HttpClient>();
    return client ? client->OpenCount() : 0;
}

int Http::Unanswered() {
    const HttpClient* client = RunState::Find<HttpClient>();
    return client ? client->UnansweredCount() : 0;
}

bool Http::AwaitReplies(double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    // This only waits: the replies that came in are still delivered by a later Completions phase.
    while (Unanswered() > 0) {
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

} // namespace sorrelwick
