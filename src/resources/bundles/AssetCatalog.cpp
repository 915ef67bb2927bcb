/*
 * Turns a `Versions` table into maps from asset path to bundle and from bundle to children, and
 * answers lookups from them. Reading an asset usually goes from `GetSearchPath` to a bundle name,
 * through `RemapVariantName` to the active variant, and then to `GetDataPath` for its location, as
 * `ReadSuperseded` does. The maps hold copies of the names and change only in
 * `SetCurrentVersions`. Paths and addresses come from the shared asset settings.
 */
#include "resources/bundles/AssetCatalog.h"

#include "platform/storage/Files.h"
#include "resources/Assets.h"
#include "resources/bundles/AssetBundle.h"

#include <algorithm>

namespace sorrelwick::bundles {
namespace {

std::string_view UpToDot(std::string_view text) {
    return text.substr(0, text.find('.'));
}

} // namespace

void AssetCatalog::SetCurrentVersions(std::shared_ptr<const Versions> versions) {
    m_assetToBundles.clear();
    m_bundleToChildren.clear();
    for (const BundleRef& bundle : versions->bundles) {
        auto& children = m_bundleToChildren[bundle.name] = {};
        // Children are stored as positions in the same bundle list and are turned into names here.
        for (const std::int32_t child : bundle.children)
            children.push_back(versions->bundles.at(child).name);
    }
    for (const AssetRef& asset : versions->assets) {
        // An index outside the list, such as -1, marks an asset without a bundle. It stays in the
        // map with an empty bundle name, so its path is still known.
        const bool hasBundle = asset.bundle >= 0 && asset.bundle < std::ssize(versions->bundles);
        m_assetToBundles[versions->dirs.at(asset.dir) + "/" + asset.name] =
            hasBundle ? versions->bundles[asset.bundle].name : "";
    }
    // The move comes last because both loops still read through `versions`.
    m_currentVersions = std::move(versions);
}

AssetCatalog::Location AssetCatalog::GetSearchPath(std::string_view path) const {
    // A full path wins over the search folders. Otherwise "a.png" with the folder "x/y" is tried
    // as "x/y/a.png", and the first folder that matches is used.
    if (const auto found = m_assetToBundles.find(path); found != m_assetToBundles.end())
        return {found->first, found->second};

    const AssetSettings& settings = Assets::Settings();
    for (const std::string& folder : settings.searchPaths) {
        const std::string candidate = (folder + "/").append(path);
        // In development a loose file on disk comes before the catalog's entry for the same
        // folder, and is returned with no bundle.
        if (settings.development && Files::Exists(candidate))
            return {candidate};
        if (const auto found = m_assetToBundles.find(candidate); found != m_assetToBundles.end())
            return {candidate, found->second};
    }
    return {std::string(path)};
}

std::vector<std::string> AssetCatalog::GetChildren(std::string_view bundle) const {
    const auto found = m_bundleToChildren.find(bundle);
    return found == m_bundleToChildren.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> AssetCatalog::GetAllAssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bundle] : m_assetToBundles)
        paths.push_back(path);
    return paths;
}

// Entries with a dot name variants, and a plain entry ranks their suffix by its position. With the
// list "ui.sd", "ui.hd", "hd", the bundle "ui" first takes "ui.sd", whose suffix is unlisted, then
// "ui.hd", because "hd" stands at position 2. Without a match the name comes back unchanged.
std::string AssetCatalog::RemapVariantName(const std::string& bundle) const {
    if (!m_currentVersions)
        return bundle;

    const std::vector<std::string>& variants = m_currentVersions->activeVariants;
    const std::string* best = &bundle;
    auto bestRank = variants.end();
    for (const std::string& entry : variants) {
        const std::string_view stem = UpToDot(entry);
        // An entry without a dot equals its own stem and is only a ranking. The bundle's own
        // suffix is ignored, so "ui.sd" can become "ui.hd".
        if (stem == entry || stem != UpToDot(bundle))
            continue;
        const auto rank =
            std::ranges::find(variants, UpToDot(std::string_view(entry).substr(stem.size() + 1)));
        // The first match is taken even when its suffix is unranked. A later one must rank
        // strictly earlier, so ties keep the first.
        if (best == &bundle || rank < bestRank) {
            best = &entry;
            bestRank = rank;
        }
    }
    return *best;
}

std::string AssetCatalog::GetDataPath(const std::string& bundle, bool canWait) const {
    const AssetSettings& settings = Assets::Settings();
    // Without an update folder the shipped one is the answer, even for a changed bundle.
    if (settings.updatePath.empty())
        return settings.basePath;
    if (Files::Exists(settings.updatePath + bundle))
        return settings.updatePath;
    return canWait && HasChanged(bundle) ? Assets::GetDownloadURL("") : settings.basePath;
}

std::optional<AssetData> AssetCatalog::ReadSuperseded(const std::string& path) const {
    const std::string& packaged = Assets::Settings().basePath;
    const std::string bundle = RemapVariantName(GetSearchPath(path).bundle);
    // Passing true also counts a changed bundle that has not been downloaded yet as replaced.
    if (GetDataPath(bundle, true) == packaged)
        return std::nullopt;
    const auto shipped = AssetBundle::LoadFromFile(packaged + bundle);
    return shipped ? shipped->Read(path) : std::nullopt;
}

bool AssetCatalog::HasChanged(std::string_view bundle) const {
    // A bundle missing from either table, or a table that is not set, counts as unchanged.
    const BundleRef* current = m_currentVersions ? m_currentVersions->GetBundle(bundle) : nullptr;
    const BundleRef* shipped = buildinVersions ? buildinVersions->GetBundle(bundle) : nullptr;
    return current && shipped && !current->EqualsWithContent(*shipped);
}

} // namespace sorrelwick::bundles
