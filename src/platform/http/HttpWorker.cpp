/*
 * Runs the transfers on one thread around a curl multi handle. `Start` queues an exchange and
 * wakes that thread, `StartWaiting` turns it into a transfer or answers a local file at once, and
 * `FinishDone` hands over results. Only the worker touches the transfer list until it is joined;
 * the queue is shared under the mutex.
 */
#include "platform/http/HttpWorker.h"

#include "platform/http/Url.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <csignal>

namespace sorrelwick {
namespace {

constexpr int LongestWaitMilliseconds = 1000;

CURLM* CreateMulti() {
    static const CURLcode Initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = Initialized == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw std::runtime_error("Cannot start the HTTP client.");
    return multi;
}

/// A write to a closed connection is then an error of that transfer, not the end of the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

HttpResponse FetchLocalFile(HttpExchange& exchange) {
    const HttpRequest& request = exchange.request;
    std::string bytes = Files::Read(request.url.substr(std::string_view("file://").size()));
    // An offset of 4 on 10 bytes leaves the last 6, and 10 leaves none; a larger one throws, which
    // `StartWaiting` turns into a failed response.
    bytes.erase(0, request.rangeStart.value_or(0));
    exchange.receivedBytes = bytes.size();

    if (exchange.isStreamed)
        exchange.backlog.Append(bytes);
    else if (!request.saveTo.empty())
        Files::WriteAtomically(request.saveTo, bytes);
    else
        return {.status = 200, .body = std::move(bytes)};
    return {.status = 200};
}

} // namespace

// The thread is the last member, so the handle, list and queue exist before `Run` uses them.
HttpWorker::HttpWorker() : m_multi(CreateMulti()), m_thread(&HttpWorker::Run, this) {}

HttpWorker::~HttpWorker() {
    m_isStopping = true;
    Wake();
    m_thread.join();
    // The transfers were given the multi handle, so they go before it does, and after the join,
    // since the worker uses both.
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
}

void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(exchange));
    }
    Wake();
}

void HttpWorker::Wake() {
    curl_multi_wakeup(m_multi);
}

void HttpWorker::Run() {
    BlockBrokenPipeSignal();
    while (!m_isStopping) {
        StartWaiting();
        m_transfers.remove_if([](const CurlTransfer& transfer) { return transfer.IsAborted(); });
        for (CurlTransfer& transfer : m_transfers)
            transfer.ResumeIfDrained();

        int runningCount = 0;
        curl_multi_perform(m_multi, &runningCount);
        FinishDone();
        // A wake-up that came before this call makes it return at once, so an exchange queued
        // since `StartWaiting` is not left lying.
        curl_multi_poll(m_multi, nullptr, 0, LongestWaitMilliseconds, nullptr);
    }
}

void HttpWorker::StartWaiting() {
    std::unique_lock lock(m_mutex);
    // Taken out in one go, so that a slow file read below does not hold the lock against `Start`.
    const auto waiting = std::exchange(m_waiting, {});
    lock.unlock();

    for (const auto& exchange : waiting) {
        if (exchange->isClosed)
            continue;
        try {
            if (exchange->request.allowLocalFile && Url::Scheme(exchange->request.url) == "file")
                exchange->Finish(FetchLocalFile(*exchange));
            else
                m_transfers.emplace_back(m_multi, exchange);
        } catch (const std::exception& error) {
            exchange->Finish({.error = error.what()});
        }
    }
}

void HttpWorker::FinishDone() {
    int messagesLeft = 0;
    while (const CURLMsg* done = curl_multi_info_read(m_multi, &messagesLeft)) {
        const auto transfer = std::find_if(m_transfers.begin(), m_transfers.end(), [&](const auto& each) {
            return each.Handle() == done->easy_handle;
        });
        // The message does not outlive its handle, so the result is read before the transfer is
        // erased.
        transfer->Finish(done->data.result);
        m_transfers.erase(transfer);
    }
}

} // namespace sorrelwick
