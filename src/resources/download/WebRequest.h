#pragma once

#include "platform/http/Http.h"

namespace sorrelwick::bundles {

/// A GET into memory, for those who poll. It is sent when it is made and aborted when it is dropped.
class WebRequest final : public Trackable {
public:
    /// Whether a path is an address rather than a file or an asset.
    static bool IsAddress(std::string_view path);

    explicit WebRequest(std::string url);
    ~WebRequest() { m_transfer.Abort(); }

    bool IsDone() const { return m_response.has_value(); }
    float Progress() const { return m_transfer.Progress(); }
    /// These two answer once it is done.
    const std::string& Error() const { return m_response->error; }
    std::string TakeBody() { return std::move(m_response->body); }

private:
    HttpTransfer m_transfer;
    std::optional<HttpResponse> m_response;
};

} // namespace sorrelwick::bundles
