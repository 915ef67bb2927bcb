#pragma once

#include "SourceFile.h"

#include <mutex>

namespace sorrelwick::pack {

/// Remembers the results of slow conversions under the hash of their source. Safe to use from several
/// threads.
class Cache {
public:
    using Render = std::string (*)(const SourceFile&);

    explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// `variant` tells apart several results of one source.
    std::string GetOrRender(const SourceFile& source, Render render, const std::string& variant = {});
    int Misses() const { return m_misses; }

private:
    std::filesystem::path m_folder;
    std::mutex m_mutex;
    int m_misses = 0;
};

} // namespace sorrelwick::pack
