#pragma once

#include "platform/pool/PoolGroup.h"
#include "resources/request/AssetRequest.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

/// Gives the UI pool the template that a request has loaded, under the name that it was asked for by, unless
/// an earlier request has. False when the load brought no template.
inline bool PoolLoadedTemplate(const AssetRequest& request, std::string name, SpawnPoolOptions options = {}) {
    const auto source = request.Asset<Template>();
    options.name = std::move(name);
    if (source && !UIManager::UIPoolGroup().HasPool(options.name))
        UIManager::UIPoolGroup().CreatePool(*source, options);
    return source != nullptr;
}

} // namespace sorrelwick
