/*
 * Puts finished assets together into the files of the packaged folder. MakePackage indexes the
 * assets by path, resolves their references and splits them into loose files and bundles.
 * AddBundles then zips each bundle and describes it in the versions file. Bundles and their files
 * sit in sorted maps, so the ids and the order of the archives follow from the names alone. The
 * asset pointers refer to the caller's vector, which must not change meanwhile.
 */
#include "bundle/Package.h"

#include "bundle/Zip.h"
#include "resources/bundles/Utility.h"
#include "resources/bundles/Versions.h"

#include <algorithm>
#include <set>

namespace sorrelwick::pack {
namespace {

const std::string BundleFolder = "Bundles/";

using AssetsByPath = std::map<std::string, const Asset*>;

// `children` gathers, over all assets of the bundle, the names of the other bundles that they
// need.
struct Bundle {
    std::vector<const Asset*> assets;
    std::set<std::string> children;
};

// Both grouping and references go through this function, so "UI" and "ui" mean the same
// "ui.bundle" in each.
std::string BundleName(const Asset& asset) {
    std::string name = asset.bundle + ".bundle";
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

AssetsByPath IndexByPath(const std::vector<Asset>& assets) {
    AssetsByPath index;
    // emplace keeps the first asset when the path is taken, so the error can name both sources.
    for (const Asset& asset : assets)
        if (const auto [other, isNew] = index.emplace(asset.path, &asset); !isNew)
            throw ContentError({asset.source},
                               other->second->source + " is packed as " + asset.path + " too");
    return index;
}

/// The other bundles that must be open before `asset` is loaded.
std::set<std::string> ResolveReferences(const Asset& asset, const AssetsByPath& index) {
    std::set<std::string> needed;
    for (const Asset::Reference& reference : asset.references) {
        const auto target = index.find(reference.path);
        // A reference must have a target even when it is not a dependency. Only a dependency on a
        // bundled asset adds a bundle; a loose file has none to open.
        if (target == index.end())
            throw ContentError(reference.where, "there is no asset " + reference.path);
        if (reference.isDependency && !target->second->bundle.empty())
            needed.insert(BundleName(*target->second));
    }
    // Assets often refer to others in their own bundle, and a bundle must not be listed as its own
    // child.
    needed.erase(BundleName(asset));
    return needed;
}

// An asset gives up to three files: its bytes and, when present, a ".meta" and a ".half" beside
// them.
FileMap FilesOf(const std::vector<const Asset*>& assets) {
    FileMap files;
    for (const Asset* asset : assets) {
        files[asset->path] = asset->bytes;
        if (!asset->meta.empty())
            files[asset->path + ".meta"] = asset->meta;
        if (!asset->halfSize.empty())
            files[asset->path + ".half"] = asset->halfSize;
    }
    return files;
}

// Splits "Art/Icons/Coin.png" into the folder "Art/Icons" and the name "Coin.png". The asset
// stores the folder's index in `dirs`, so each folder is listed once.
void ListAsset(const std::string& path, std::int32_t bundle, bundles::Versions& versions) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    // For a new folder the search ends at the size of the list, which is just the index that
    // push_back then gives it.
    const auto dir = std::ranges::find(versions.dirs, folder) - versions.dirs.begin();
    if (dir == std::ssize(versions.dirs))
        versions.dirs.push_back(folder);
    versions.assets.push_back({path.substr(slash + 1), bundle, static_cast<std::int32_t>(dir)});
}

void AddBundles(const std::map<std::string, Bundle>& byName, const Manifest& manifest, Package& package) {
    // The id is the bundle's place in the sorted map: "art.bundle" and "ui.bundle" get 0 and 1. As
    // the map is complete by now, a child can have its id before its own turn comes. It is always
    // found, because the asset that made it a child is in that bundle. Entries are added in the
    // same order, so an id is also the index in versions.bundles.
    const auto idOf = [&](const std::string& name) {
        return static_cast<std::int32_t>(std::distance(byName.begin(), byName.find(name)));
    };
    bundles::Versions versions;
    versions.ver = manifest.version;
    versions.patches.push_back({manifest.patch});
    for (const auto& [name, bundle] : byName) {
        // Length and checksums are taken from these exact bytes, before the archive is moved into
        // the package.
        std::string archive = MakeZip(FilesOf(bundle.assets));
        bundles::BundleRef entry{.name = name,
                                 .len = std::ssize(archive),
                                 .hash = bundles::Utility::GetMD5Hash(archive),
                                 .crc = bundles::Utility::GetCRC32Hash(archive),
                                 .id = idOf(name),
                                 .location = bundles::BundleRef::InBuild};
        std::ranges::transform(bundle.children, std::back_inserter(entry.children), idOf);
        for (const Asset* asset : bundle.assets)
            ListAsset(asset->path, entry.id, versions);
        versions.patches.front().files.push_back(entry.id);
        versions.bundles.push_back(std::move(entry));
        package.push_back({BundleFolder + name, std::move(archive)});
    }
    package.push_back({BundleFolder + std::string(bundles::Versions::FileName), bundles::ToBytes(versions)});
}

} // namespace

Package MakePackage(const std::vector<Asset>& assets, const Manifest& manifest) {
    const AssetsByPath index = IndexByPath(assets);
    std::vector<const Asset*> loose;
    std::map<std::string, Bundle> byName;
    for (const Asset& asset : assets) {
        std::set<std::string> needed = ResolveReferences(asset, index);
        if (asset.bundle.empty()) {
            loose.push_back(&asset);
        } else {
            Bundle& bundle = byName[BundleName(asset)];
            bundle.assets.push_back(&asset);
            // merge moves the names over and drops duplicates, so a bundle that several assets
            // need is listed once.
            bundle.children.merge(needed);
        }
    }

    Package package;
    for (auto& [path, bytes] : FilesOf(loose))
        package.push_back({path, std::move(bytes)});
    // Has to come after the loose files, as it adds the versions file, which must be the last.
    AddBundles(byName, manifest, package);
    return package;
}

} // namespace sorrelwick::pack
