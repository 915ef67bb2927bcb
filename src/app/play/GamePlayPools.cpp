/*
 * Makes, finds and empties the object pools of one group, which exists between `OpenPoolGroup` and
 * `ClosePoolGroup`. A pool comes from a template at hand or from one loaded by address; instances
 * are then spawned and taken back by way of the group. Without a group, creating and releasing do
 * nothing.
 */
#include "app/play/GamePlayPools.h"

#include "app/AppBoot.h"
#include "app/components/GameObjectPoolComponent.h"
#include "platform/pool/PoolGroup.h"
#include "platform/template/Template.h"
#include "resources/Assets.h"
#include "resources/Constant.h"

namespace sorrelwick {

void GamePlayPools::CreatePool(const std::string& assetsName, std::string_view assetsAddress,
                               const PoolReady& poolOK) {
    if (CheckHasPool(assetsName))
        return poolOK(assetsName);
    if (!m_group)
        return;

    // Captures copies, as the load may finish after the caller's arguments are gone.
    const auto addPool = [this, assetsName, poolOK](AssetRequest& request) {
        const auto source = request.Asset<Template>();
        if (!source)
            return Log::Error("Can not create pool '{0}': {1}", assetsName, request.Error());
        // The pool takes the template's own name, so `assetsName` must match it for later look-ups
        // to succeed.
        CreatePool(*source, 0, poolOK);
    };
    Assets::LoadAssetAsync<Template>(assetsAddress)->completed += {m_group.Get(), addPool};
}

void GamePlayPools::CreatePool(const Template& source, int preloadNum, const PoolReady& poolOK) {
    if (!m_group)
        return;
    // Two loads of one asset can both start before a pool exists. The second finds it here and
    // only reports it ready.
    if (!m_group->HasPool(source.Name()))
        m_group->CreatePool(source, {.preloadCount = preloadNum});
    poolOK(source.Name());
}

void GamePlayPools::ReleasePool(std::string_view name) {
    if (m_group)
        m_group->DestroyPool(name);
}

SceneObject* GamePlayPools::SpawnAssets(std::string_view name, SceneObject* parent) {
    if (SpawnPool* pool = FindPool(name))
        return &pool->Spawn(parent);
    Log::Error("不存在 {0} 的对象池", name);
    return nullptr;
}

SceneObject* GamePlayPools::SpawnAssets(std::string_view name, Vector3 position) {
    SceneObject* instance = SpawnAssets(name);
    if (instance) {
        instance->Transform().SetPosition(position);
        // A reused instance may still have the rotation of its last use.
        instance->Transform().SetRotation({});
    }
    return instance;
}

void GamePlayPools::DespawnAssets(SceneObject& instance) {
    if (m_group)
        m_group->Despawn(instance);
}

void GamePlayPools::DespawnPrefabPool(std::string_view name) {
    if (SpawnPool* pool = FindPool(name))
        pool->DespawnAll();
}

void GamePlayPools::OpenPoolGroup() {
    m_group = AppBoot::Pool().AutoInitNewPoolGroup(Constant::Pool::POOL_GROUP_GAMEPLAY);
}

void GamePlayPools::ClosePoolGroup() {
    // When the application is closed during play, the pool module has destroyed the group already.
    if (m_group)
        AppBoot::Pool()->DestroyPoolGroup(Constant::Pool::POOL_GROUP_GAMEPLAY);
}

SpawnPool* GamePlayPools::FindPool(std::string_view name) const {
    // Null without a group too, so `CheckHasPool` is then false and a spawn logs its error.
    return m_group ? m_group->FindPool(name) : nullptr;
}

} // namespace sorrelwick
