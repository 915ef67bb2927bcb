#include "services/device/SDKConfig.h"

#include "kernel/text/Format.h"
#include "platform/core/RunState.h"
#include "resources/Assets.h"

namespace sorrelwick {

const SDKConfig* SDKConfig::Instance() {
    auto& loaded = RunState::Get<std::optional<SDKConfig>>();
    if (!loaded)
        if (const auto asset =
                Assets::Load<SDKConfig>(Format("{0}{1}.asset", SDK_CONFIG_DIR_PATH, SDK_CONFIG_FILE)))
            loaded = *asset;
    return loaded ? &*loaded : nullptr;
}

} // namespace sorrelwick
