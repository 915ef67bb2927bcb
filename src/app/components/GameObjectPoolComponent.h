#pragma once

#include "app/components/ModuleComponent.h"
#include "kernel/pool/IGameObjectPoolManager.h"

namespace sorrelwick {

/// Keeps the pool groups together under one scene object.
class GameObjectPoolComponent final
    : public ModuleComponent<GameObjectPoolComponent, IGameObjectPoolManager> {
public:
    static constexpr std::string_view ModuleName = "GameObjectPool";

    /// Makes the default group below `parent`.
    void Init(SceneObject& parent);
    /// The group of that name, made beside the default one if it is new.
    PoolGroup& AutoInitNewPoolGroup(std::string_view name);
    /// Null when there is no such group.
    PoolGroup* GetPoolByName(std::string_view name) const;
};

} // namespace sorrelwick
