#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick::pack {

/// The finite number that the whole of `text` spells, in any locale.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The non-empty pieces between any of the `separators`.
inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n") {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

/// `pattern` with `value` in place of every `placeholder`.
inline std::string Fill(std::string pattern, std::string_view value, std::string_view placeholder = "{}") {
    for (std::size_t at = 0; (at = pattern.find(placeholder, at)) != std::string::npos; at += value.size())
        pattern.replace(at, placeholder.size(), value);
    return pattern;
}

} // namespace sorrelwick::pack
