#include "platform/http/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace sorrelwick {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

// The library would measure a text of length 0 itself, so the empty one never reaches it.

std::string Url::Encode(std::string_view text) {
    // Most values are numbers and names, which stay as they are; the library would copy them twice.
    if (std::all_of(text.begin(), text.end(), IsUnreserved))
        return std::string(text);
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string Url::Decode(std::string_view text) {
    if (text.empty())
        return {};
    int size = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size),
                           curl_free);
    return decoded ? std::string(decoded.get(), size) : "";
}

std::string Url::Scheme(std::string_view address) {
    const std::size_t end = address.find_first_of(":/?#");
    if (end == address.npos || address.substr(end, 3) != "://")
        return {};
    std::string scheme(address.substr(0, end));
    for (char& character : scheme)
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    return scheme;
}

bool Url::IsWeb(std::string_view address) {
    const std::string scheme = Scheme(address);
    return scheme == "http" || scheme == "https";
}

} // namespace sorrelwick
