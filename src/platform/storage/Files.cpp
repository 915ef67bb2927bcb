#include "platform/storage/Files.h"

#include "platform/storage/AtomicFile.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace sorrelwick {
namespace {

namespace fs = std::filesystem;
using detail::FileHandle;

void Check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error)
        detail::ThrowFileError(action, path, error.value());
}

template <class Consume>
void ReadInPieces(FileHandle& file, Consume consume) {
    std::array<char, 64 * 1024> buffer;
    for (auto piece = file.Read(buffer); !piece.empty(); piece = file.Read(buffer))
        consume(piece);
}

} // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::uint64_t> Files::Size(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder))
        return names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    Check(error, "list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::Read(const std::string& path) {
    FileHandle file(path, O_RDONLY);
    std::string bytes;
    bytes.reserve(Size(path).value_or(0));
    ReadInPieces(file, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found)
        return std::nullopt;
    return Read(path);
}

void Files::WriteAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void Files::CopyAtomically(const std::string& from, const std::string& to) {
    FileHandle source(from, O_RDONLY);
    AtomicFile copy(to);
    ReadInPieces(source, [&](std::string_view piece) { copy.Write(piece); });
    copy.Commit();
}

void Files::Append(const std::string& path, std::string_view bytes) {
    FileHandle(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

void Files::TryCreateFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
}

void Files::CreateFolderOf(const std::string& filePath) {
    if (const fs::path folder = fs::path(filePath).parent_path(); !folder.empty())
        CreateFolder(folder);
}

void Files::Rename(const std::string& from, const std::string& to) {
    CreateFolderOf(to);
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "rename " + from + " to", to);
}

bool Files::Remove(const std::string& path) {
    std::error_code error;
    const auto removedCount = fs::remove_all(path, error);
    Check(error, "remove", path);
    return removedCount > 0;
}

} // namespace sorrelwick
