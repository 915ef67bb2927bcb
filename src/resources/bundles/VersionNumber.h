#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace sorrelwick::bundles {

/// Major, minor and optionally build and revision. A missing part is lower than any number: 1.2 < 1.2.0.
class VersionNumber {
public:
    static std::optional<VersionNumber> Parse(std::string_view text);

    auto operator<=>(const VersionNumber&) const = default;

private:
    std::array<int, 4> m_parts{-1, -1, -1, -1};
};

} // namespace sorrelwick::bundles
