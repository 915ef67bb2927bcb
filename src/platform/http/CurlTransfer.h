#pragma once

#include "platform/http/HttpExchange.h"
#include "platform/storage/AtomicFile.h"

#include <curl/curl.h>

namespace sorrelwick {

/// One exchange on the wire. It lives on the worker's thread, and in the multi handle for as long as it
/// lives.
class CurlTransfer {
public:
    /// Throws when the request cannot be sent.
    CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    const CURL* Handle() const { return m_handle.get(); }
    bool IsAborted() const { return m_exchange->isClosed; }

    /// Goes on with a stream that had to wait for the main thread.
    void ResumeIfDrained();
    void Finish(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetRoute();
    void SetMessage();
    void AddHeader(std::string_view name, std::string_view value);

    int Status() const;
    bool HasContent() const { return Status() / 100 == 2; }
    static std::size_t OnWrite(char* data, std::size_t, std::size_t size, void* transfer);
    std::size_t Receive(std::string_view bytes);
    AtomicFile& File();

    CURLM* m_multi;
    std::shared_ptr<HttpExchange> m_exchange;
    const HttpRequest& m_request;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_handle{curl_easy_init(), curl_easy_cleanup};
    std::optional<AtomicFile> m_file;
    std::string m_body;
    std::string m_error;
    bool m_isPaused = false;
};

} // namespace sorrelwick
