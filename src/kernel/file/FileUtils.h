#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// Whole files, for callers to whom a missing file is empty and a failed write is a log line.
class FileUtils {
public:
    /// The text without its byte-order mark; empty when there is no such file.
    static std::string LoadTextFileByPath(const std::string& path);

    /// Makes the folder and replaces the file atomically. A failure is logged and answers false.
    static bool CreateFile(const std::string& path, std::string_view data);
    static bool CreateTextFile(const std::string& path, std::string_view text) {
        return CreateFile(path, text);
    }
};

} // namespace sorrelwick
