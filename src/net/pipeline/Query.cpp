#include "net/pipeline/Query.h"

#include "kernel/crypto/Encrypt.h"
#include "platform/http/Url.h"

#include <algorithm>

namespace sorrelwick {

bool QueryKeyOrder::operator()(std::string_view left, std::string_view right) const {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

std::string GetSign(const QueryMap& map, std::string_view secret) {
    std::string text;
    for (const auto& [name, value] : map)
        text.append(name).append(value);
    return Encrypt::Md532(text.append(secret));
}

std::string GetParams(const QueryMap& map) {
    std::string query;
    for (const auto& [name, value] : map)
        query.append(query.empty() ? "" : "&").append(name).append("=").append(Url::Encode(value));
    return query;
}

} // namespace sorrelwick
