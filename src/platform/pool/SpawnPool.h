#pragma once

#include "platform/core/Delegate.h"
#include "platform/pool/IGameObjectPoolStrategy.h"
#include "platform/template/Template.h"

#include <string>
#include <vector>

namespace sorrelwick {

struct SpawnPoolOptions {
    /// It must outlive the pool. Without one, nothing more is done to the instances.
    IGameObjectPoolStrategy* strategy = nullptr;
    /// How many instances are made at once, to wait in the pool.
    int preloadCount = 0;
    /// Names them "Coin001", "Coin002" and so on, instead of all "Coin".
    bool numberInstances = false;
    /// The pool's, and its instances', when not the source's own: the name of the file that a template came
    /// from, which its root need not have.
    std::string name;
};

/// The instances of one template. Those not in use wait, inactive, in a container object named after the
/// template. Its `PoolGroup` owns it, and its end destroys all its instances, also the spawned ones.
class SpawnPool final : public Trackable, public std::enable_shared_from_this<SpawnPool> {
public:
    SpawnPool(const Template& source, SceneObject& groupRoot, const SpawnPoolOptions& options);
    /// Makes its instances with `Template::Copy`, also after the original is gone.
    SpawnPool(const SceneObject& original, SceneObject& groupRoot, const SpawnPoolOptions& options);
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;
    ~SpawnPool();

    const std::string& Name() const { return m_name; }

    /// An active instance, the last child of `parent` or else of the container. One that is reused is as it
    /// was left, its local pose included.
    SceneObject& Spawn(SceneObject* parent = nullptr);
    /// Deactivates the instance and takes it back. False when it is not a spawned instance of this pool.
    bool Despawn(SceneObject& instance);
    void DespawnAll();

    /// An instance that was destroyed counts in neither.
    int SpawnedCount() const;
    int IdleCount() const;

private:
    using Factory = Delegate<SceneObject*(SceneObject* parent)>;

    SpawnPool(std::string name, SceneObject& groupRoot, const SpawnPoolOptions& options);

    void Preload();
    SceneObject& MakeInstance(SceneObject& parent);
    SceneObject* TakeIdle();
    void Store(SceneObject& instance);

    std::string m_name;
    SpawnPoolOptions m_options;
    Ref<SceneObject> m_container;
    Factory m_factory;
    std::vector<Ref<SceneObject>> m_spawned;
    std::vector<Ref<SceneObject>> m_idle;
    int m_madeCount = 0;
};

} // namespace sorrelwick
