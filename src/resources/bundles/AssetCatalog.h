#pragma once

#include "platform/core/RunState.h"
#include "resources/bundles/AssetType.h"
#include "resources/bundles/Versions.h"

namespace sorrelwick::bundles {

/// Knows from the current versions which bundle holds an asset, and where that bundle lies.
class AssetCatalog {
public:
    struct Location {
        std::string path;
        /// Empty when no bundle holds the path.
        std::string bundle;
    };

    static AssetCatalog& Instance() { return RunState::Get<AssetCatalog>(); }

    std::shared_ptr<const Versions> buildinVersions;
    const std::shared_ptr<const Versions>& CurrentVersions() const { return m_currentVersions; }
    void SetCurrentVersions(std::shared_ptr<const Versions> versions);

    Location GetSearchPath(std::string_view path) const;
    std::vector<std::string> GetChildren(std::string_view bundle) const;
    std::vector<std::string> GetAllAssetPaths() const;
    /// The active variant of a bundle, such as "ui.hd" for "ui".
    std::string RemapVariantName(const std::string& bundle) const;
    /// The folder or address to read a bundle from. A downloaded file always wins; a changed bundle that has
    /// not been downloaded comes from the update server, if the caller `canWait` for that.
    std::string GetDataPath(const std::string& bundle, bool canWait) const;
    /// The shipped form of an asset whose bundle an update has replaced; none for any other.
    std::optional<AssetData> ReadSuperseded(const std::string& path) const;

private:
    bool HasChanged(std::string_view bundle) const;

    std::shared_ptr<const Versions> m_currentVersions;
    std::map<std::string, std::string, std::less<>> m_assetToBundles;
    std::map<std::string, std::vector<std::string>, std::less<>> m_bundleToChildren;
};

} // namespace sorrelwick::bundles
