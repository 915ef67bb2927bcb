#pragma once

#include "platform/pool/PoolGroup.h"

namespace sorrelwick {

/// The module over the spawn pools: their groups, and the pools of one default group. Before `Init` and after
/// shutdown there is no default group: `CreatePool` then throws, and the rest find nothing.
class IGameObjectPoolManager {
public:
    virtual ~IGameObjectPoolManager() = default;

    /// Makes the default group, named after `root` and owned by it.
    virtual void Init(SceneObject& root) = 0;
    virtual SceneObject* GetDefaultRootTransform() const = 0;

    virtual PoolGroups& GetWholeGroups() const = 0;
    virtual PoolGroup& CreatePoolGroup(std::string poolGroupName, SceneObject* owner = nullptr) = 0;
    virtual bool DestroyPoolGroup(std::string_view poolGroupName) = 0;

    virtual SpawnPool& CreatePool(const Template& source) = 0;
    virtual void DestroyPool(std::string_view poolName) = 0;
    virtual bool HasPool(std::string_view poolName) const = 0;
    /// Null when there is no such pool.
    virtual SceneObject* Spawn(std::string_view poolName) = 0;
    virtual void DeSpawn(SceneObject& instance) = 0;
};

} // namespace sorrelwick
