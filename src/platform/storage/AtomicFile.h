#pragma once

#include <string>
#include <string_view>

namespace sorrelwick {

/// A file written piece by piece under a side name, which takes the place of the real one only when it is
/// complete. Dropped before `Commit`, it leaves nothing behind. What fails throws `FileError`.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    /// Flushes the bytes to the disk, then renames.
    void Commit();

private:
    std::string m_path;
    std::string m_sidePath;
    int m_descriptor = -1;
    bool m_isCommitted = false;
};

} // namespace sorrelwick
