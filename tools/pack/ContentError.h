#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sorrelwick::pack {

/// A place in the content folder. Lines count from 1.
struct Location {
    std::string file;
    int line = 1;
};

/// A mistake in the content, worded as a compiler would word it: "file:line: what is wrong".
class ContentError final : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view problem)
        : std::runtime_error(where.file + ':' + std::to_string(where.line) + ": " + std::string(problem)) {}
};

} // namespace sorrelwick::pack
