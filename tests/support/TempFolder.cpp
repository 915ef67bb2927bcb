/*
 * Creates a folder with a unique name below the system's temporary directory, where `mkdtemp`
 * replaces the X's in the stored path itself, and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace sorrelwick::test {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "sorrelwick-test-XXXXXX") {
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("Cannot create " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A failed removal is dropped, since a throw from a destructor would end the process.
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace sorrelwick::test
