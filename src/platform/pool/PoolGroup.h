#pragma once

#include "platform/pool/SpawnPool.h"

#include <map>

namespace sorrelwick {

/// Spawn pools under one scene object, each addressed by its template's name. `PoolGroups` owns it; hold it
/// by `Ref`.
class PoolGroup final : public Trackable {
public:
    /// Without an owner the group makes a root object of its own name, and destroys that in the end.
    PoolGroup(std::string name, SceneObject* owner);
    PoolGroup(const PoolGroup&) = delete;
    PoolGroup& operator=(const PoolGroup&) = delete;
    ~PoolGroup();

    const std::string& Name() const { return m_name; }
    SceneObject& Root() const;

    /// Both throw when the group has a pool of that name.
    SpawnPool& CreatePool(const Template& source, const SpawnPoolOptions& options = {});
    SpawnPool& CreatePool(const SceneObject& original, const SpawnPoolOptions& options = {});
    /// False when there was none.
    bool DestroyPool(std::string_view name);

    bool HasPool(std::string_view name) const { return FindPool(name) != nullptr; }
    SpawnPool* FindPool(std::string_view name) const;
    std::vector<std::string> PoolNames() const;

    /// Null when there is no such pool.
    SceneObject* Spawn(std::string_view poolName, SceneObject* parent = nullptr);
    /// False when no pool of the group has spawned it.
    bool Despawn(SceneObject& instance);

private:
    friend class PoolGroups;

    template <class Source>
    SpawnPool& AddPool(const Source& source, const SpawnPoolOptions& options);

    std::string m_name;
    Ref<SceneObject> m_root;
    bool m_ownsRoot;
    /// Shared, so that a pool lasts to the end of a call in which an instance's hook destroys it.
    std::map<std::string, std::shared_ptr<SpawnPool>, std::less<>> m_pools;
};

/// The run's pool groups by name. A group whose root object was destroyed is gone too.
class PoolGroups {
public:
    static PoolGroups& Current();

    /// Throws when there is a group of that name.
    PoolGroup& Create(std::string name, SceneObject* owner = nullptr);
    /// False when there was none.
    bool Destroy(std::string_view name);
    void DestroyAll();

    PoolGroup* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, std::unique_ptr<PoolGroup>, std::less<>> m_groups;
};

} // namespace sorrelwick
