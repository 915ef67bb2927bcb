/*
 * Forwards calls on groups to the current `PoolGroups`, and calls on single pools to the default
 * group that `Init` creates. That group may be missing, so each pool call tests for it first.
 */
#include "kernel/pool/GameObjectPoolManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/pool/PoolStrategies.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

void GameObjectPoolManager::Init(SceneObject& root) {
    // A further `Init` points the manager at a new group; this code does not destroy the earlier
    // one.
    m_defaultGroup = CreatePoolGroup(root.Name(), &root);
    m_root = root;
}

SceneObject* GameObjectPoolManager::GetDefaultRootTransform() const {
    return m_root.Get();
}

PoolGroup& GameObjectPoolManager::CreatePoolGroup(std::string poolGroupName, SceneObject* owner) {
    return GetWholeGroups().Create(std::move(poolGroupName), owner);
}

bool GameObjectPoolManager::DestroyPoolGroup(std::string_view poolGroupName) {
    return GetWholeGroups().Destroy(poolGroupName);
}

SpawnPool& GameObjectPoolManager::CreatePool(const Template& source) {
    if (!m_defaultGroup)
        throw FrameworkException("Default pool group is invalid.");
    // Pools made here all point to the same strategy instance.
    return m_defaultGroup->CreatePool(source, {.strategy = &DefaultPoolStrategy::Instance()});
}

void GameObjectPoolManager::DestroyPool(std::string_view poolName) {
    if (m_defaultGroup)
        m_defaultGroup->DestroyPool(poolName);
}

bool GameObjectPoolManager::HasPool(std::string_view poolName) const {
    return m_defaultGroup && m_defaultGroup->HasPool(poolName);
}

SceneObject* GameObjectPoolManager::Spawn(std::string_view poolName) {
    return m_defaultGroup ? m_defaultGroup->Spawn(poolName) : nullptr;
}

void GameObjectPoolManager::DeSpawn(SceneObject& instance) {
    // Without a default group the instance is left as it is.
    if (m_defaultGroup)
        m_defaultGroup->Despawn(instance);
}

} // namespace sorrelwick
