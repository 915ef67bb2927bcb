#include "platform/storage/AtomicFile.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace sorrelwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* SideExtension = ".tmp";

/// Two writers of one file, even in two processes, must not share a side file.
std::string SidePath(const std::string& path) {
    return path + "." + std::to_string(std::random_device{}()) + SideExtension;
}

bool IsSidePath(const fs::path& path) {
    const std::string number = path.stem().extension();
    return path.extension() == SideExtension && number.size() > 1 &&
           number.find_first_not_of("0123456789", 1) == number.npos;
}

/// A writer holds the lock on its side file for as long as it lives.
bool IsAbandoned(const std::string& sidePath) {
    try {
        return detail::FileHandle(sidePath, O_RDONLY).TryLock();
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

void AtomicFile::RemoveLeftovers(const std::string& folder) {
    std::error_code ignored;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, ignored);
    for (; entry != fs::recursive_directory_iterator(); entry.increment(ignored))
        if (IsSidePath(entry->path()) && IsAbandoned(entry->path()))
            unlink(entry->path().c_str());
}

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path)), m_sideFile(SidePath(m_path), O_WRONLY | O_CREAT | O_EXCL) {
    m_sideFile.TryLock();
}

AtomicFile::~AtomicFile() {
    if (!m_isCommitted)
        unlink(m_sideFile.Path().c_str());
}

void AtomicFile::Commit() {
    m_sideFile.Sync();
    Files::Rename(m_sideFile.Path(), m_path);
    m_isCommitted = true;
}

} // namespace sorrelwick
