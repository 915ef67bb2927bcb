#pragma once

#include "platform/http/HttpRequest.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace sorrelwick {

/// Streamed bytes on their way from the worker to the main thread.
class HttpBacklog {
public:
    void Append(std::string_view bytes) {
        const std::lock_guard lock(m_mutex);
        m_bytes += bytes;
    }

    std::string Take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_bytes, {});
    }

    /// While it is, the transfer waits for the main thread.
    bool IsFull() const {
        const std::lock_guard lock(m_mutex);
        return m_bytes.size() >= Capacity;
    }

private:
    static constexpr std::size_t Capacity = 2 << 20;

    mutable std::mutex m_mutex;
    std::string m_bytes;
};

/// One request, as the main thread and the worker share it.
struct HttpExchange {
    /// Fixed before the worker sees them.
    HttpRequest request;
    std::string userAgent;
    bool isStreamed = false;

    /// The main thread's alone, which also lets go of the callbacks.
    Delegate<bool(std::string_view)> onData;
    ActionOf<const HttpResponse&> onComplete;
    std::uint64_t sentInFrame = 0;

    /// The worker's until it sets `isFinished`.
    HttpResponse response;
    std::atomic<bool> isFinished = false;

    /// Completed or aborted: the main thread wants no more of it.
    std::atomic<bool> isClosed = false;
    std::atomic<std::uint64_t> receivedBytes = 0;
    std::atomic<std::int64_t> expectedBytes = -1;
    HttpBacklog backlog;

    void Finish(HttpResponse result) {
        response = std::move(result);
        isFinished = true;
    }
};

} // namespace sorrelwick
