#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick::pack {

std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders it needs and replaces the file in one step, so that a reader never sees half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below `folder`, as sorted relative paths. Hidden files and editors' back-ups are left out.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

} // namespace sorrelwick::pack
