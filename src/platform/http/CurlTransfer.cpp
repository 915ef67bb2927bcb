/*
 * Carries one exchange through curl. The constructor sets up the easy handle and adds it to the
 * multi handle; curl then passes incoming data to OnWrite, and Receive sends it to the backlog,
 * the file or memory. A full backlog pauses the transfer until ResumeIfDrained finds room. Finish
 * turns the outcome, with any error kept by OnWrite, into the response.
 */
#include "platform/http/CurlTransfer.h"

#include "platform/http/Url.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace sorrelwick {
namespace {

constexpr long MaxRedirects = 10;

/// The machine itself, and whatever the player's environment exempts.
std::string HostsWithoutProxy() {
    // An explicit CURLOPT_NOPROXY makes curl ignore these variables, so their list is merged in
    // here.
    const char* exempt = std::getenv("no_proxy");
    if (!exempt)
        exempt = std::getenv("NO_PROXY");
    const std::string others = exempt ? exempt : "";
    // curl takes * as a wildcard only when it is the whole list, so it is not joined to the
    // others.
    return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange)
    : m_multi(multi), m_exchange(std::move(exchange)), m_request(m_exchange->request) {
    SetRoute();
    SetMessage();
    Set(CURLOPT_WRITEFUNCTION, &OnWrite);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    // An abort must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (const CURLMcode result = curl_multi_add_handle(m_multi, m_handle.get()))
        throw std::runtime_error(curl_multi_strerror(result));
}

CurlTransfer::~CurlTransfer() {
    // This runs before the members are destroyed, so the handle has left the multi handle when it
    // is cleaned up.
    curl_multi_remove_handle(m_multi, m_handle.get());
}

template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode result = curl_easy_setopt(m_handle.get(), option, value))
        throw std::runtime_error(curl_easy_strerror(result));
}

void CurlTransfer::SetRoute() {
    if (!Url::IsWeb(m_request.url) || HasControlCharacter(m_request.url))
        throw std::invalid_argument("Not an http or https address");
    Set(CURLOPT_URL, m_request.url.c_str());
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
}

void CurlTransfer::SetMessage() {
    if (!m_exchange->userAgent.empty())
        AddHeader("User-Agent", m_exchange->userAgent);
    if (m_request.rangeStart)
        AddHeader("Range", "bytes=" + std::to_string(*m_request.rangeStart) + "-");
    for (const auto& [name, value] : m_request.headers)
        AddHeader(name, value);

    if (m_request.method == HttpMethod::Post) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        // Unlike the address, the body is not copied by curl; the shared exchange keeps it alive
        // during the transfer.
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
        // A header without a value only keeps the library from adding its own.
        AddHeader("Content-Type", "");
        AddHeader("Expect", "");
    }
    Set(CURLOPT_HTTPHEADER, m_headers.get());
}

void CurlTransfer::AddHeader(std::string_view name, std::string_view value) {
    // An empty value gives a line such as "Expect:", which curl reads as an order to leave that
    // header out.
    const std::string line = std::string(name).append(value.empty() ? ":" : ": ").append(value);
    if (HasControlCharacter(line))
        throw std::invalid_argument("A header has a control character");
    m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::size_t CurlTransfer::OnWrite(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // An exception must not pass through curl's C code, so its message is stored and the transfer
    // is failed instead.
    try {
        return self.Receive({data, size});
    } catch (const std::exception& error) {
        self.m_error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

std::size_t CurlTransfer::Receive(std::string_view bytes) {
    // Only a 2xx reply, such as 206, goes to the stream or the file; the body of a 404 is gathered
    // in memory, up to the limit.
    if (HasContent() && m_exchange->isStreamed) {
        m_isPaused = m_exchange->backlog.IsFull();
        // curl holds on to paused data and delivers it again, so it must be neither appended nor
        // counted now.
        if (m_isPaused)
            return CURL_WRITEFUNC_PAUSE;
        m_exchange->backlog.Append(bytes);
    } else if (HasContent() && !m_request.saveTo.empty()) {
        File().Write(bytes);
    } else if (m_body.size() + bytes.size() <= m_request.maxBodyBytes) {
        m_body += bytes;
    } else {
        throw std::length_error("The reply is too long");
    }

    curl_off_t expected = -1;
    curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    m_exchange->expectedBytes = expected;
    m_exchange->receivedBytes += bytes.size();
    return bytes.size();
}

AtomicFile& CurlTransfer::File() {
    return m_file ? *m_file : m_file.emplace(m_request.saveTo);
}

void CurlTransfer::ResumeIfDrained() {
    if (m_isPaused && !m_exchange->backlog.IsFull()) {
        // Cleared first, because curl_easy_pause may call OnWrite before it returns, and that can
        // pause the transfer again.
        m_isPaused = false;
        curl_easy_pause(m_handle.get(), CURLPAUSE_CONT);
    }
}

void CurlTransfer::Finish(CURLcode result) {
    HttpResponse response;
    try {
        if (result != CURLE_OK)
            throw std::runtime_error(m_error.empty() ? curl_easy_strerror(result) : m_error);
        // File opens the file if no byte came, so an empty 2xx reply is committed too.
        if (HasContent() && !m_request.saveTo.empty())
            File().Commit();
        response = {.status = Status(), .body = std::move(m_body)};
        if (!response.IsSuccess())
            response.error = "HTTP " + std::to_string(response.status);
    } catch (const std::exception& error) {
        response.error = error.what();
    }
    m_file.reset();
    m_exchange->Finish(std::move(response));
}

} // namespace sorrelwick
