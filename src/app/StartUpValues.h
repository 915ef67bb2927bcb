#pragma once

#include "resources/AssetSettings.h"

#include <string>
#include <vector>

namespace sorrelwick {

/// How the game starts: the group "startUp" of the settings, whose keys are these names.
struct StartUpValues {
    /// Throws a `SettingsError` for a value of the wrong type.
    static StartUpValues FromSettings();

    /// When false, the logo window stays until the game starts, and no resources are updated.
    bool needCheckVersion = true;
    /// Whether the player may go on when the versions cannot be fetched.
    bool noUpdateCanPlay = false;
    /// Leaves the main scene to a hot-fix layer.
    bool scriptHotFixMode = false;

    /// The top-level setting "downloadUrl", beside the other addresses.
    std::string downloadURL_Release;
    bundles::VerifyBy verifyBy = bundles::VerifyBy::CRC;
    std::vector<std::string> searchPaths;
    std::vector<std::string> patches4Init;
    bool updateAll = false;

    int frameRate = 30;
    float gameSpeed = 1;
    bool runInBackground = true;
    bool neverSleep = true;
};

} // namespace sorrelwick
