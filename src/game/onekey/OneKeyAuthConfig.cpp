/*
 * Loads the app ids on first use and keeps them in the run state, so later calls return the same
 * object. A failed load leaves the slot empty, and the next call tries again.
 */
#include "game/onekey/OneKeyAuthConfig.h"

#include "kernel/config/SettingsAsset.h"
#include "kernel/log/Log.h"
#include "platform/core/RunState.h"

namespace sorrelwick {

const OneKeyAuthConfig* OneKeyAuthConfig::Instance() {
    auto& config = RunState::Get<std::optional<OneKeyAuthConfig>>();
    try {
        if (!config)
            config = LoadSettingsAsset<OneKeyAuthConfig>("OneKeyAuthConfig");
    } catch (const JsonError& error) {
        Log::Error("{0}", error.what());
    }
    if (!config)
        Log::Error("Not Find OneKeyAuthConfig File.");
    return config ? &*config : nullptr;
}

} // namespace sorrelwick
