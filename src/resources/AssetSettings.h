#pragma once

#include "platform/core/Delegate.h"
#include "resources/bundles/AssetType.h"

#include <vector>

namespace sorrelwick::bundles {

class Versions;

/// How a finished download is checked: by its length alone, or also by its CRC-32.
enum class VerifyBy { Size, CRC };

/// Set before `Assets::Initialize`.
struct AssetSettings {
    /// The update server, ending in "/".
    std::string downloadURL;
    /// Check every bundle for updates, whichever patches are asked for.
    bool updateAll = false;
    VerifyBy verifyBy = VerifyBy::CRC;
    /// Folders tried for a path that names no asset by itself.
    std::vector<std::string> searchPaths;
    /// The patches that the version check downloads at start-up.
    std::vector<std::string> patches4Init;

    /// The folders of the packed and of the downloaded bundles, ending in "/", and this platform's folder on
    /// the update server. `Initialize` fills those that are empty.
    std::string basePath;
    std::string updatePath;
    std::string platform;

    /// Take the versions from `versionsLoader`, and loose files from `assetLoader`.
    bool development = false;
    Delegate<std::shared_ptr<const Versions>()> versionsLoader;
    Delegate<std::shared_ptr<const void>(const std::string& path, const AssetType&)> assetLoader;
    bool loggable = false;

    /// Sweep for unused assets in every frame, not only when asked.
    bool updateUnusedAssetsImmediate = false;
    /// Are given the url.
    ActionOf<const std::string&> onAssetLoaded;
    ActionOf<const std::string&> onAssetUnloaded;
};

} // namespace sorrelwick::bundles
