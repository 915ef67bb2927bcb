#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorrelwick::server {

/// None when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Leaves either the old or the new content, whenever the machine stops. Throws when it cannot write.
void ReplaceFile(const std::string& path, std::string_view content);

} // namespace sorrelwick::server
