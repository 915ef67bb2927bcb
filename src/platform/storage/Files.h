#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

/// Names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole files as strings of bytes. What fails throws `FileError`, and what writes makes the missing folders
/// first. Safe on any thread.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool FolderExists(const std::string& path);
    /// None when there is no such file.
    static std::optional<std::uint64_t> Size(const std::string& path);
    /// The names of the files and folders directly inside, sorted; empty when the folder is missing.
    static std::vector<std::string> List(const std::string& folder);

    static std::string Read(const std::string& path);
    /// None when there is no such file; any other failure still throws.
    static std::optional<std::string> ReadIfExists(const std::string& path);

    /// Whenever the process dies, the file has all of its old content or all of the new.
    static void WriteAtomically(const std::string& path, std::string_view bytes);
    static void CopyAtomically(const std::string& from, const std::string& to);
    static void Append(const std::string& path, std::string_view bytes);

    static void CreateFolder(const std::string& path);
    /// Leaves a failure for the first write into the folder to report.
    static void TryCreateFolder(const std::string& path);
    static void CreateFolderOf(const std::string& filePath);
    /// Replaces whatever file is at `to`.
    static void Rename(const std::string& from, const std::string& to);
    /// Removes a file, or a folder with all that is in it. False when there was nothing.
    static bool Remove(const std::string& path);
};

} // namespace sorrelwick
