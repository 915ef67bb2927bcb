#include "platform/storage/FileHandle.h"

#include "platform/core/RunState.h"
#include "platform/storage/DiskSpace.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sorrelwick::detail {

void ThrowFileError(std::string_view action, const std::string& path, int error) {
    throw FileError("Cannot " + std::string(action) + " " + path + ": " +
                    std::generic_category().message(error));
}

FileHandle::FileHandle(std::string path, int flags) : m_path(std::move(path)) {
    if (flags & O_CREAT)
        Files::CreateFolderOf(m_path);
    m_descriptor = open(m_path.c_str(), flags | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        ThrowFileError("open", m_path, errno);
}

FileHandle::~FileHandle() {
    close(m_descriptor);
}

std::string_view FileHandle::Read(std::span<char> buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(m_descriptor, buffer.data(), buffer.size()));
    if (count < 0)
        ThrowFileError("read", m_path, errno);
    return {buffer.data(), static_cast<std::size_t>(count)};
}

void FileHandle::Write(std::string_view bytes) {
    if (const DiskSpace* space = RunState::Find<DiskSpace>();
        space && !bytes.empty() && space->IsFullFor(m_path))
        ThrowFileError("write", m_path, ENOSPC);
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            ThrowFileError("write", m_path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void FileHandle::Sync() {
    if (fdatasync(m_descriptor) != 0)
        ThrowFileError("write", m_path, errno);
}

bool FileHandle::TryLock() {
    return flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
}

} // namespace sorrelwick::detail
