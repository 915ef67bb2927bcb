#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

class Url {
public:
    /// Makes a text safe as one query value or path segment: every byte but letters, digits and "-._~"
    /// becomes %XX, a space "%20".
    static std::string Encode(std::string_view text);
    static std::string Decode(std::string_view text);

    /// What stands before "://", in lower case; empty when the address has no scheme.
    static std::string Scheme(std::string_view address);
    /// Whether the scheme is http or https.
    static bool IsWeb(std::string_view address);
};

} // namespace sorrelwick
