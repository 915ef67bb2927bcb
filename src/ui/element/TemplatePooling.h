#pragma once

#include "platform/pool/PoolGroup.h"
#include "resources/request/AssetRequest.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

/// Gives the UI pool the template that a request has loaded, unless an earlier request has. False when the
/// load brought no template.
inline bool PoolLoadedTemplate(const AssetRequest& request, const SpawnPoolOptions& options = {}) {
    const auto source = request.Asset<Template>();
    if (source && !UIManager::UIPoolGroup().HasPool(source->Name()))
        UIManager::UIPoolGroup().CreatePool(*source, options);
    return source != nullptr;
}

} // namespace sorrelwick
