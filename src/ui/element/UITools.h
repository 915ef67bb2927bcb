#pragma once

#include "platform/scene/SceneObject.h"

namespace sorrelwick {

class UITools {
public:
    /// Loads an item template and, when it arrives, makes a copy that belongs to no pool and no element.
    /// Nothing is made for a parent that has gone in the meantime.
    static void CreateUiItem(const std::string& gameObjectName, SceneObject* parent);
};

} // namespace sorrelwick
