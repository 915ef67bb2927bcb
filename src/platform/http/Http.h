#pragma once

#include "platform/http/HttpRequest.h"

namespace sorrelwick {

struct HttpExchange;

/// Watches one request. Dropping the handle does not end the request, and the default handle names none.
class HttpTransfer {
public:
    HttpTransfer() = default;

    /// True until the completion is delivered or the request is aborted.
    bool IsRunning() const;
    std::uint64_t ReceivedBytes() const;
    /// From 0 to 1; 0 while the length of the reply is unknown.
    float Progress() const;

    /// Ends the request without another callback. It may be called from inside one.
    void Abort();

private:
    friend class Http;

    explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange) : m_exchange(std::move(exchange)) {}

    std::shared_ptr<HttpExchange> m_exchange;
};

/// The HTTP client. Transfers run on a thread of their own, any number at once and with no time-out; the
/// calls below and every callback belong to the main thread.
class Http {
public:
    using Completion = ActionOf<const HttpResponse&>;

    /// `onComplete` is called once, in a later frame, however the request ends, unless it is aborted or the
    /// run ends first.
    static HttpTransfer Send(HttpRequest request, Completion onComplete);

    /// For all requests sent from now on.
    static void SetUserAgent(std::string userAgent);

    /// How many requests have yet to complete.
    static int InFlight();
    /// How many of those the next frame could not get on with.
    static int Unanswered();
    /// For a stepped clock: blocks until the next frame can complete every request in flight, or must take
    /// streamed data before they can go on. False when that many real seconds were not enough.
    static bool AwaitReplies(double seconds);
};

} // namespace sorrelwick
