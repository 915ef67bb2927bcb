#pragma once

#include "resources/PathConfig.h"

namespace sorrelwick {

/// Where the sources of the bundles lie.
struct ResPathConfig : PathConfig<ResPathConfig> {
    static constexpr const char* AssetName = "Preferences_ResSystem";
    static constexpr const char* MissingMessage = "Not Find Default ResPath Config File!";

    std::string m_abRootPath = "Assets/Res/AssetBundle/";

    /// Throws when there are no settings.
    static std::string S_AbRootPath() { return Required().m_abRootPath; }
};
BOOST_DESCRIBE_STRUCT(ResPathConfig, (), (m_abRootPath))

} // namespace sorrelwick
