#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sorrelwick::detail {

/// Throws the `FileError` "Cannot <action> <path>: <reason>" for an `errno` value.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path, int error);

/// An open file whose failures throw `FileError`.
class FileHandle {
public:
    /// Takes the flags of `open`. With `O_CREAT` it also makes the folder.
    FileHandle(std::string path, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    const std::string& Path() const { return m_path; }

    /// The part of the buffer that was filled; empty at the end of the file.
    std::string_view Read(std::span<char> buffer);
    void Write(std::string_view bytes);
    /// Returns once the disk has the bytes.
    void Sync();
    /// False when another handle, in any process, holds the lock. It lasts until the handle is closed.
    bool TryLock();

private:
    std::string m_path;
    int m_descriptor;
};

} // namespace sorrelwick::detail
