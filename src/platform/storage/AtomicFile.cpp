#include "platform/storage/AtomicFile.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>

namespace sorrelwick {
namespace {

/// Two writers of one file, even in two processes, must not share a side file.
std::string SidePath(const std::string& path) {
    return path + "." + std::to_string(std::random_device{}()) + ".tmp";
}

} // namespace

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path)), m_sideFile(SidePath(m_path), O_WRONLY | O_CREAT | O_EXCL) {}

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
