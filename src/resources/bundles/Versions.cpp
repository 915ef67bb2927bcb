/*
 * Reads, checks, indexes and writes the table of assets, bundles and patches. Entries refer to
 * each other by position in the lists, so `Deserialize` reads everything, has `Validate` check the
 * positions, and only then builds the name indexes that the lookups use. Code that changes the
 * lists afterwards must keep positions and indexes in step. Each `Serialize` and its `Deserialize`
 * must name the same fields in the same order, as the format carries no field names.
 */
#include "resources/bundles/Versions.h"

#include "resources/bundles/Utility.h"
#include "resources/bundles/VersionNumber.h"

#include <fmt/format.h>

#include <fstream>

namespace sorrelwick::bundles {
namespace {

using enum BinaryReader::NegativeCount;

// The added slashes let one search find a ".." part at the start, middle or end: "a/.." becomes
// "/a/../" and is refused, while "a..b" passes. This matters because bundle names are appended to
// folder paths.
bool StaysInsideItsFolder(std::string_view name) {
    const std::string enclosed = fmt::format("/{}/", name);
    return !name.empty() && name.front() != '/' && name.find('\0') == name.npos &&
           enclosed.find("/../") == enclosed.npos;
}

// Both cases are allowed, as `EqualsWithContent` ignores case.
bool IsCrcText(std::string_view text) {
    return text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// Positions start at 0, so with three entries 2 is the highest accepted and 3 throws.
void RequireIndex(std::int32_t index, std::size_t size, std::string_view kind, std::string_view holder) {
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw FormatError(fmt::format("'{}' names {} {}, but there are {}", holder, kind, index, size));
}

template <class Entry>
std::string Lines(const std::vector<Entry>& entries) {
    std::vector<std::string> lines;
    for (const Entry& entry : entries)
        lines.push_back(entry.ToString());
    return fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace

void AssetRef::Serialize(BinaryWriter& writer) const {
    writer(name, bundle, dir);
}

void AssetRef::Deserialize(BinaryReader& reader) {
    reader(name, bundle, dir);
}

std::string AssetRef::ToString() const {
    return fmt::format("name={}, bundle={}, dir={}", name, bundle, dir);
}

// `id`, `hash` and `children` take no part in the comparison.
bool BundleRef::Equals(const BundleRef& other) const {
    return name == other.name && location == other.location && EqualsWithContent(other);
}

// Only length and CRC count, so a bundle that merely moved to another location still has equal
// content.
bool BundleRef::EqualsWithContent(const BundleRef& other) const {
    return len == other.len && Utility::VerifyCrc32Hash(crc, other.crc);
}

void BundleRef::Serialize(BinaryWriter& writer) const {
    // `id` is not stored; `Versions::Deserialize` sets it from the position in the list.
    writer(location, len, name, hash, crc, children);
}

void BundleRef::Deserialize(BinaryReader& reader) {
    reader(location, len, name, hash, crc, children);
}

std::string BundleRef::ToString() const {
    return fmt::format("id={}, name={}, len={}, location={}, hash={}, crc={}, children={}", id, name, len,
                       location, hash, crc, fmt::join(children, ","));
}

void Patch::Serialize(BinaryWriter& writer) const {
    writer(name, files);
}

void Patch::Deserialize(BinaryReader& reader) {
    reader.Read(name);
    // Read on its own because the call form treats a negative count as an error, while here it
    // means an empty list.
    reader.Read(files, IsEmpty);
}

std::string Patch::ToString() const {
    return fmt::format("name={}, files={}", name, fmt::join(files, ","));
}

Versions Versions::Parse(std::string_view bytes, bool outside) {
    Versions versions;
    // This must be set before reading, because `Deserialize` uses it to decide the locations.
    versions.outside = outside;
    BinaryReader(bytes).Read(versions);
    return versions;
}

const BundleRef* Versions::GetBundle(std::string_view name) const {
    const auto found = m_bundleIndex.find(name);
    // The index holds positions, not pointers, so a copied or moved table finds its own entries.
    // The returned pointer lasts only as long as `bundles` stays unchanged.
    return found == m_bundleIndex.end() ? nullptr : &bundles[found->second];
}

bool Versions::Contains(const BundleRef& bundle) const {
    const BundleRef* own = GetBundle(bundle.name);
    return own && own->Equals(bundle);
}

std::vector<BundleRef> Versions::GetFiles(std::string_view patchName) const {
    std::vector<BundleRef> files;
    // An unknown patch gives an empty list. The ids need no check here, since `Validate` has
    // compared them with the bundle count.
    if (const auto found = m_patchIndex.find(patchName); found != m_patchIndex.end())
        for (const std::int32_t id : patches[found->second].files)
            files.push_back(bundles[id]);
    return files;
}

std::vector<BundleRef> Versions::GetFilesInBuild() const {
    std::vector<BundleRef> files = bundles;
    std::erase_if(files, [](const BundleRef& bundle) { return bundle.location != BundleRef::InBuild; });
    return files;
}

void Versions::Serialize(BinaryWriter& writer) const {
    // `outside` and the two indexes are left out: the first is given to `Parse`, the others are
    // rebuilt on reading.
    writer(ver, dirs, activeVariants, assets, bundles, patches);
}

void Versions::Deserialize(BinaryReader& reader) {
    reader(ver, dirs, activeVariants);
    reader.Read(assets, IsEmpty);
    reader.Read(bundles, IsEmpty);
    reader.Read(patches, IsEmpty);
    // This waits until all lists are read, because a bundle may name a child that comes later.
    // When it throws, the fields already hold the new data but the indexes are still the old ones.
    Validate();

    m_bundleIndex.clear();
    m_patchIndex.clear();
    for (std::size_t id = 0; id < bundles.size(); ++id) {
        bundles[id].id = static_cast<std::int32_t>(id);
        // For such a table the stored locations are overwritten, so `GetFilesInBuild` returns all
        // of its bundles.
        if (outside)
            bundles[id].location = BundleRef::InBuild;
        // When a name occurs twice, the later bundle is the one found by name.
        m_bundleIndex[bundles[id].name] = id;
    }
    for (std::size_t index = 0; index < patches.size(); ++index)
        m_patchIndex[patches[index].name] = index;
}

void Versions::Validate() const {
    if (!VersionNumber::Parse(ver))
        throw FormatError(fmt::format("'{}' is not a version number", ver));
    // Only the directory is checked. An asset's bundle index may lie outside the list, which
    // `AssetCatalog` takes to mean that it has no bundle.
    for (const AssetRef& asset : assets)
        RequireIndex(asset.dir, dirs.size(), "directory", asset.name);
    for (const BundleRef& bundle : bundles) {
        if (!StaysInsideItsFolder(bundle.name))
            throw FormatError(fmt::format("the bundle name {:?} is not a safe file name", bundle.name));
        if (!IsCrcText(bundle.crc))
            throw FormatError(fmt::format("the CRC of '{}' is not eight hexadecimal digits", bundle.name));
        if (bundle.len < 0)
            throw FormatError(fmt::format("the length of '{}' is negative", bundle.name));
        for (const std::int32_t child : bundle.children)
            RequireIndex(child, bundles.size(), "bundle", bundle.name);
    }
    for (const Patch& patch : patches)
        for (const std::int32_t file : patch.files)
            RequireIndex(file, bundles.size(), "bundle", patch.name);
}

void Versions::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // Flushing brings out write errors while they can still be reported; the destructor would drop
    // them. A file that could not be opened fails the same test.
    if (!(file << ToBytes(*this) << std::flush))
        throw std::runtime_error(fmt::format("Cannot write '{}'.", path));
}

std::string Versions::ToString() const {
    return fmt::format("ver:\n{}\nactiveVariants:\n{}\ndirs:\n{}\nassets:\n{}\nbundles:\n{}\npatches:\n{}\n",
                       ver, fmt::join(activeVariants, ","), fmt::join(dirs, "\n"), Lines(assets),
                       Lines(bundles), Lines(patches));
}

} // namespace sorrelwick::bundles
