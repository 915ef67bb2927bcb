#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick::pack {

struct ProcessResult {
    bool succeeded = false;
    std::string output;
    std::string errors;
};

/// Runs a program from the search path, with no shell in between, and waits for it. Throws when it cannot
/// start.
ProcessResult RunProcess(std::vector<std::string> command, std::string_view input);

} // namespace sorrelwick::pack
