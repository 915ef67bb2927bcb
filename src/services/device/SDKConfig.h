#pragma once

#include "services/analytics/DataAnalyzeConfig.h"

#include <string_view>

namespace sorrelwick {

/// The settings asset of the outside SDKs.
struct SDKConfig {
    static constexpr std::string_view SDK_CONFIG_DIR_PATH = "Assets/Res/AssetBundle/FileBundle/SDK/";
    static constexpr std::string_view SDK_CONFIG_FILE = "SDKConfig";

    /// Loads the asset at first use. Null while it is missing, and then it is looked for again the next time.
    static const SDKConfig* Instance();

    DataAnalyzeConfig dataAnalyzeConfig;
};
BOOST_DESCRIBE_STRUCT(SDKConfig, (), (dataAnalyzeConfig))

} // namespace sorrelwick
