/*
 * Opens zip archives with libzip, from a file or from bytes in memory, and reads an asset together
 * with its optional side files. The two load functions hand out a bundle only when its archive is
 * open, so the reading code uses `m_archive` without a check. An absent entry gives an empty
 * result, while a damaged one throws.
 */
#include "resources/bundles/AssetBundle.h"

#include "platform/core/ScopeExit.h"
#include "resources/bundles/BinaryFormat.h"

#include <fmt/core.h>
#include <zip.h>

namespace sorrelwick::bundles {
namespace {

/// An archive can claim any size for an entry; no real asset comes near this.
constexpr zip_uint64_t LargestEntry = 128 << 20;

} // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::unique_ptr<AssetBundle> bundle(new AssetBundle);
    bundle->m_archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return bundle->m_archive ? std::move(bundle) : nullptr;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
    if (bytes.empty())
        return nullptr;
    std::unique_ptr<AssetBundle> bundle(new AssetBundle);
    // libzip reads from this buffer without copying it, so the bytes must settle in the bundle
    // before the source is made and stay unchanged while the archive is open.
    const std::string& memory = bundle->m_memory = std::move(bytes);
    zip_source_t* source = zip_source_buffer_create(memory.data(), memory.size(), 0, nullptr);
    bundle->m_archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (bundle->m_archive)
        return bundle;
    // A successful open takes over the source; after a failed one it still belongs to us.
    zip_source_free(source);
    return nullptr;
}

AssetBundle::~AssetBundle() {
    // This runs before `m_memory` is destroyed, which an archive opened from memory still points
    // into.
    if (m_archive)
        zip_discard(m_archive);
}

std::optional<AssetData> AssetBundle::Read(const std::string& path) const {
    zip_int64_t index = zip_name_locate(m_archive, path.c_str(), 0);
    // For "a/b/icon.png" this looks for "icon.png" in whatever folder. Without a slash, `rfind`
    // gives `npos`, which plus one wraps to 0 and keeps the whole text.
    if (index < 0)
        index = zip_name_locate(m_archive, path.substr(path.rfind('/') + 1).c_str(), ZIP_FL_NODIR);
    if (index < 0)
        return std::nullopt;

    // Side files are looked up beside the entry that was found, not the path asked for, so a match
    // by file name alone gets its own companions.
    const auto readBeside = [&](const char* extension) {
        const std::string name = std::string(zip_get_name(m_archive, index, 0)) + extension;
        const zip_int64_t found = zip_name_locate(m_archive, name.c_str(), 0);
        return found < 0 ? "" : ReadEntry(found);
    };
    return AssetData{path, ReadEntry(index), readBeside(AssetData::MetaExtension),
                     readBeside(AssetData::HalfSizeExtension)};
}

std::string AssetBundle::ReadEntry(std::uint64_t index) const {
    const auto damaged = [&](std::string_view reason) {
        return FormatError(
            fmt::format("the bundle entry '{}' is damaged: {}", zip_get_name(m_archive, index, 0), reason));
    };

    zip_stat_t entry;
    // The size is checked before the buffer is allocated, since it is only the archive's claim.
    // The limit is 134,217,728 bytes.
    if (zip_stat_index(m_archive, index, 0, &entry) != 0 || entry.size > LargestEntry)
        throw damaged("its size is not believable");
    zip_file_t* file = zip_fopen_index(m_archive, index, 0);
    if (!file)
        throw damaged(zip_strerror(m_archive));
    const ScopeExit close([file] { zip_fclose(file); });

    // The checksum is compared when a read meets the end of the entry, so ask for one byte too many.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    const zip_int64_t size = zip_fread(file, bytes.data(), bytes.size());
    // The extra read must give exactly 0: 1 means that the entry is longer than declared, and a
    // negative result is a read or checksum error.
    if (size != std::ssize(bytes) || zip_fread(file, &beyond, 1) != 0)
        throw damaged("it fails its length or checksum");
    return bytes;
}

} // namespace sorrelwick::bundles
