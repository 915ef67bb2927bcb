#pragma once

#include <atomic>
#include <string>

namespace sorrelwick {

/// Lets a test run out of room on the disk. While it `IsFull`, every write of bytes to a file below its
/// folder fails as on a full disk, while files can still be made, renamed and removed. A run has one only
/// when a test installs it through `RunState`.
class DiskSpace {
public:
    explicit DiskSpace(std::string folder) : m_folder(std::move(folder)) {}

    void SetFull(bool isFull) { m_isFull = isFull; }
    bool IsFullFor(const std::string& path) const { return m_isFull && path.starts_with(m_folder + "/"); }

private:
    const std::string m_folder;
    std::atomic<bool> m_isFull = false;
};

} // namespace sorrelwick
