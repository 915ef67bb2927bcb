/*
 * Builds the app's paths by joining text to a writable and a packaged root, and searches folders
 * by name. A resource lookup prefers the writable copy and falls back to the packaged path without
 * checking that it exists. Searches collect filesystem errors in an error code, so a missing
 * folder gives an empty result.
 */
#include "kernel/file/FilePath.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <algorithm>
#include <filesystem>

namespace sorrelwick {
namespace {

namespace fs = std::filesystem;

/// Passes over the folders that it may not read, and does not follow links.
std::vector<std::string> FindBelow(const std::string& folder, std::string_view name, fs::file_type type) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(fs::absolute(folder, error),
                                           fs::directory_options::skip_permission_denied, error);
    // A failed increment makes the iterator the end, which keeps what was found so far. status()
    // looks through links, so a link to a matching file counts.
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (entry->path().filename() == name && entry->status(error).type() == type)
            found.push_back(entry->path());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return {found.begin(), found.end()};
}

} // namespace

std::string FilePath::PersistentDataPath() {
    return Folders::Writable() + "/";
}

std::string FilePath::StreamingAssetsPath() {
    return Folders::Packaged() + "/";
}

std::string FilePath::GetPersistentPath(std::string_view subFolder) {
    std::string path = PersistentDataPath().append(subFolder);
    Files::TryCreateFolder(path);
    return path;
}

std::string FilePath::GetResPathInPersistentOrStream(std::string_view relativePath) {
    // The "/" is added because this folder comes without one. Asking for it also tries to create
    // it.
    const std::string downloaded = PersistentDataPath4Res().append("/").append(relativePath);
    return Files::Exists(downloaded) ? downloaded : StreamingAssetsPath().append(relativePath);
}

std::string FilePath::GetParentDir(std::string_view dir, int floor) {
    // "a/b/c" with a floor of 2 becomes "a/b", then "a". Without a "/" the path stays whole, and a
    // trailing "/" uses up one step.
    for (; floor > 0; --floor)
        dir = dir.substr(0, dir.rfind('/'));
    return std::string(dir);
}

std::vector<std::string> FilePath::GetFileInFolder(const std::string& dirName, std::string_view fileName) {
    return FindBelow(dirName, fileName, fs::file_type::regular);
}

std::vector<std::string> FilePath::GetFolderInFolder(const std::string& dirName,
                                                     std::string_view folderName) {
    return FindBelow(dirName, folderName, fs::file_type::directory);
}

} // namespace sorrelwick
