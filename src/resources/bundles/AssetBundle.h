#pragma once

#include "resources/bundles/AssetType.h"

#include <optional>

struct zip;

namespace sorrelwick::bundles {

/// An open bundle: a zip archive whose entries are named by their asset paths. Only its directory is in
/// memory; an entry is read when it is asked for.
class AssetBundle {
public:
    /// Null when the file is missing or is not a bundle.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// The asset at a path, or else the first with that file name. Throws a `FormatError` for a damaged
    /// entry.
    std::optional<AssetData> Read(const std::string& path) const;

private:
    AssetBundle() = default;

    std::string ReadEntry(std::uint64_t index) const;

    std::string m_memory;
    zip* m_archive = nullptr;
};

} // namespace sorrelwick::bundles
