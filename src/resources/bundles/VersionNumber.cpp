/*
 * Parses dotted version numbers of two to four parts and refuses any other text.
 */
#include "resources/bundles/VersionNumber.h"

#include <charconv>

namespace sorrelwick::bundles {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::size_t index = 0; index < version.m_parts.size(); ++index) {
        const auto [after, error] = std::from_chars(next, end, version.m_parts[index]);
        // `from_chars` accepts a minus sign, so "-0" has to be refused by its first character.
        if (error != std::errc() || *next == '-')
            break;
        // "1" fails for having one part, "1.2" returns here, and "1.2.3.4.5" leaves the loop with
        // text to spare.
        if (after == end && index > 0)
            return version;
        if (after == end || *after != '.')
            break;
        next = after + 1;
    }
    return std::nullopt;
}

} // namespace sorrelwick::bundles
