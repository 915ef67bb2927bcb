#pragma once

#include "platform/core/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Sent as it stands, so escape its parts with `Url::Encode`. Only http and https are followed, also in
    /// redirects.
    std::string url;
    std::vector<HttpHeader> headers;
    /// What a POST carries; it may be empty.
    std::string body;
    /// Asks for the bytes from this offset on.
    std::optional<std::uint64_t> rangeStart;
    /// Lets `url` also be "file://" followed by an unescaped path. Never set it for an address from outside.
    bool allowLocalFile = false;

    /// A successful reply replaces this file, once it is complete, instead of filling the response's body.
    std::string saveTo;
    /// Or it is handed over piece by piece, on the main thread; answering false fails the transfer.
    Delegate<bool(std::string_view)> onData;
    /// A longer reply fails the transfer. Replies that go to a file or to `onData` have no limit.
    std::size_t maxBodyBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 when there was no complete answer. A local file gives 200.
    int status = 0;
    /// The body of an HTTP error is always here, never in the file or stream.
    std::string body;
    /// Empty on success. It never quotes the address, whose query may hold secrets.
    std::string error;

    bool IsSuccess() const { return (status >= 200 && status <= 299) || status == 304; }
    /// Refused, cut off, too long, not an allowed address, or not storable.
    bool IsNetworkError() const { return status == 0; }
    /// The server answered, and said no.
    bool IsHttpError() const { return !IsSuccess() && !IsNetworkError(); }
};

} // namespace sorrelwick
