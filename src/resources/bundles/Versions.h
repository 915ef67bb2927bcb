#pragma once

#include "resources/bundles/BinaryFormat.h"

#include <map>

namespace sorrelwick::bundles {

/// An asset, and the bundle that holds it.
struct AssetRef {
    /// The rest of the path after its directory and "/".
    std::string name;
    /// An index into `Versions::bundles`; any other value means that it has no bundle.
    std::int32_t bundle = 0;
    /// An index into `Versions::dirs`.
    std::int32_t dir = 0;

    void Serialize(BinaryWriter& writer) const;
    void Deserialize(BinaryReader& reader);
    std::string ToString() const;
};

struct BundleRef {
    /// The `location` of a bundle that ships inside the package.
    static constexpr std::uint8_t InBuild = 1;

    /// The file name, in download addresses and in the update folder alike.
    std::string name;
    /// The ids of the bundles it depends on.
    std::vector<std::int32_t> children;
    std::int64_t len = 0;
    std::string hash;
    /// Eight hexadecimal digits of either case.
    std::string crc;
    /// Its position in `Versions::bundles`; not stored.
    std::int32_t id = 0;
    std::uint8_t location = 0;

    /// The same content under the same name and location.
    bool Equals(const BundleRef& other) const;
    bool EqualsWithContent(const BundleRef& other) const;

    void Serialize(BinaryWriter& writer) const;
    void Deserialize(BinaryReader& reader);
    std::string ToString() const;
};

/// Bundles that are downloaded together.
struct Patch {
    std::string name;
    std::vector<std::int32_t> files;

    void Serialize(BinaryWriter& writer) const;
    void Deserialize(BinaryReader& reader);
    std::string ToString() const;
};

/// One published state of the bundles. The packer fills the fields and writes `ToBytes(versions)`; the game
/// reads the record and asks it.
class Versions {
public:
    static constexpr std::string_view FileName = "versions.bundle";

    std::string ver = "0.0.0";
    std::vector<std::string> activeVariants;
    std::vector<std::string> dirs;
    std::vector<AssetRef> assets;
    std::vector<BundleRef> bundles;
    std::vector<Patch> patches;
    /// Set before reading a record from the update server. Its bundles then all count as `InBuild`, so that
    /// those that did not change equal the shipped ones.
    bool outside = false;

    /// Throws as `Deserialize` does.
    static Versions Parse(std::string_view bytes, bool outside = false);

    /// Null for an unknown name. Lookups by name answer on a record that was read; the later of two entries
    /// with one name wins.
    const BundleRef* GetBundle(std::string_view name) const;
    bool Contains(const BundleRef& bundle) const;
    std::vector<BundleRef> GetFiles(std::string_view patchName) const;
    std::vector<BundleRef> GetFilesInBuild() const;

    void Serialize(BinaryWriter& writer) const;
    /// Throws a `FormatError` unless the record is whole, its indexes lie inside their lists, and its bundle
    /// names and CRC texts are safe to use as file names.
    void Deserialize(BinaryReader& reader);
    /// Replaces the file; throws when it cannot be written.
    void Save(const std::string& path) const;
    std::string ToString() const;

private:
    using Index = std::map<std::string, std::size_t, std::less<>>;

    void Validate() const;

    Index m_bundleIndex;
    Index m_patchIndex;
};

} // namespace sorrelwick::bundles
