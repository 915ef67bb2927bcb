#include "resources/download/WebRequest.h"

namespace sorrelwick::bundles {

bool WebRequest::IsAddress(std::string_view path) {
    for (const std::string_view scheme : {"http://", "https://", "file://", "ftp://", "jar:file://"})
        if (path.starts_with(scheme))
            return true;
    return false;
}

WebRequest::WebRequest(std::string url) {
    constexpr std::size_t LargestBody = 128 << 20;
    m_transfer = Http::Send({.url = std::move(url), .allowLocalFile = true, .maxBodyBytes = LargestBody},
                            {this, [this](const HttpResponse& response) { m_response = response; }});
}

} // namespace sorrelwick::bundles
