#pragma once

#include "platform/storage/FileHandle.h"

namespace sorrelwick {

/// A file written piece by piece under a side name, which takes the place of the real one only when it is
/// complete. Dropped before `Commit`, it leaves nothing behind. What fails throws `FileError`.
class AtomicFile {
public:
    /// Removes the side files that killed writers have left anywhere below a folder. It spares those that are
    /// being written, and passes over what it cannot remove.
    static void RemoveLeftovers(const std::string& folder);

    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes) { m_sideFile.Write(bytes); }
    /// Flushes the bytes to the disk, then renames.
    void Commit();

private:
    std::string m_path;
    detail::FileHandle m_sideFile;
    bool m_isCommitted = false;
};

} // namespace sorrelwick
