#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

/// Case-blind comparison of the ASCII letters in names and keywords that people type. Other bytes, and so
/// every Chinese character, compare as they are; the locale plays no part.
namespace sorrelwick::ascii {

constexpr char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

inline std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char letter) { return ToLower(letter); });
    return lower;
}

constexpr bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(
        left, right, {}, [](char letter) { return ToLower(letter); },
        [](char letter) { return ToLower(letter); });
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

/// "true" or "false" in any case; none for anything else.
constexpr std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace sorrelwick::ascii
