/*
 * Keeps the share settings in one optional held by RunState; a failed load leaves it empty, so the
 * next Instance call tries again.
 */
#include "services/share/ShareConfig.h"

#include "kernel/config/SettingsAsset.h"
#include "kernel/log/Log.h"
#include "platform/core/RunState.h"

namespace sorrelwick {

const ShareConfig* ShareConfig::Instance() {
    const auto& loaded = RunState::Get<std::optional<ShareConfig>>();
    return loaded ? &*loaded : LoadInstance();
}

const ShareConfig* ShareConfig::LoadInstance() {
    auto& loaded = RunState::Get<std::optional<ShareConfig>>();
    loaded = LoadSettingsAsset<ShareConfig>("ShareConfig");
    if (!loaded)
        Log::Error("Not Find ShareConfig File.");
    // Points into the stored optional, so a later LoadInstance changes what earlier callers hold.
    return loaded ? &*loaded : nullptr;
}

} // namespace sorrelwick
