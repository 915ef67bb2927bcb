/*
 * Looks up pool groups by name within the current run and pools by name within a group, then hands
 * spawn and despawn calls to the pool concerned. A spawn names its pool, while for a despawn the
 * pools are asked in turn until one knows the instance. Once a group's root object is destroyed,
 * lookups treat the group as absent, though its entry stays in the map.
 */
#include "platform/pool/PoolGroup.h"

#include "platform/scene/SceneGraph.h"

#include <stdexcept>

namespace sorrelwick {

// The root is named from `m_name`, since `name` has been moved from by then; this needs `m_name`
// to be declared before `m_root`.
PoolGroup::PoolGroup(std::string name, SceneObject* owner)
    : m_name(std::move(name)), m_root(owner ? owner : &SceneObject::Create(m_name)), m_ownsRoot(!owner) {}

PoolGroup::~PoolGroup() {
    // This body runs before the members are destroyed, so an owned root goes before the pools do.
    if (m_ownsRoot && m_root)
        m_root->Destroy();
}

SceneObject& PoolGroup::Root() const {
    return *m_root;
}

template <class Source>
SpawnPool& PoolGroup::AddPool(const Source& source, const SpawnPoolOptions& options) {
    // The same choice as in the constructors of `SpawnPool`, made early so that a clash throws
    // before a container or an instance exists.
    const std::string& name = options.name.empty() ? source.Name() : options.name;
    if (HasPool(name))
        throw std::logic_error("The pool group " + m_name + " already has a pool " + name + ".");
    const auto pool = std::make_shared<SpawnPool>(source, Root(), options);
    m_pools[pool->Name()] = pool;
    return *pool;
}

SpawnPool& PoolGroup::CreatePool(const Template& source, const SpawnPoolOptions& options) {
    return AddPool(source, options);
}

SpawnPool& PoolGroup::CreatePool(const SceneObject& original, const SpawnPoolOptions& options) {
    return AddPool(original, options);
}

bool PoolGroup::DestroyPool(std::string_view name) {
    return m_pools.erase(std::string(name)) > 0;
}

SpawnPool* PoolGroup::FindPool(std::string_view name) const {
    const auto found = m_pools.find(name);
    return found == m_pools.end() ? nullptr : found->second.get();
}

std::vector<std::string> PoolGroup::PoolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, pool] : m_pools)
        names.push_back(name);
    return names;
}

SceneObject* PoolGroup::Spawn(std::string_view poolName, SceneObject* parent) {
    SpawnPool* pool = FindPool(poolName);
    return pool ? &pool->Spawn(parent) : nullptr;
}

bool PoolGroup::Despawn(SceneObject& instance) {
    // A pool that refuses has run no hooks, and the loop ends at the one that accepts, so a hook
    // that changes the map does not disturb the iteration.
    for (const auto& [name, pool] : m_pools)
        if (pool->Despawn(instance))
            return true;
    return false;
}

PoolGroups& PoolGroups::Current() {
    return RunState::Get<PoolGroups>();
}

PoolGroup& PoolGroups::Create(std::string name, SceneObject* owner) {
    // A group that has lost its root does not count, so its name is free and the assignment below
    // replaces it.
    if (Contains(name))
        throw std::logic_error("There already is a pool group " + name + ".");
    return *(m_groups[name] = std::make_unique<PoolGroup>(name, owner));
}

bool PoolGroups::Destroy(std::string_view name) {
    // Asked before erasing. An entry without a living root is erased too, but reported as false.
    const bool existed = Contains(name);
    m_groups.erase(std::string(name));
    return existed;
}

void PoolGroups::DestroyAll() {
    m_groups.clear();
}

PoolGroup* PoolGroups::Find(std::string_view name) const {
    const auto found = m_groups.find(name);
    return found != m_groups.end() && found->second->m_root ? found->second.get() : nullptr;
}

} // namespace sorrelwick
