/*
 * Declares the module that serves the spawn pools. It owns no pools itself: it keeps references to
 * the default group and its root.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "kernel/pool/IGameObjectPoolManager.h"

namespace sorrelwick {

class GameObjectPoolManager final : public SorrelWickFrameworkModule, public IGameObjectPoolManager {
public:
    // Above the base's -888, so modules left at that default shut down before the pools are
    // destroyed.
    int Priority() const override { return 20; }
    // Destroys the groups made by others too, not just the default one.
    void Shutdown() override { GetWholeGroups().DestroyAll(); }

    void Init(SceneObject& root) override;
    SceneObject* GetDefaultRootTransform() const override;

    PoolGroups& GetWholeGroups() const override { return PoolGroups::Current(); }
    PoolGroup& CreatePoolGroup(std::string poolGroupName, SceneObject* owner = nullptr) override;
    bool DestroyPoolGroup(std::string_view poolGroupName) override;

    SpawnPool& CreatePool(const Template& source) override;
    void DestroyPool(std::string_view poolName) override;
    bool HasPool(std::string_view poolName) const override;
    SceneObject* Spawn(std::string_view poolName) override;
    void DeSpawn(SceneObject& instance) override;

private:
    // Not reset on shutdown: the null tests rely on it reading empty once its group is gone.
    Ref<PoolGroup> m_defaultGroup;
    Ref<SceneObject> m_root;
};

} // namespace sorrelwick
