/*
 * Makes instances of one source and recycles them between a spawned and an idle list. Both public
 * constructors first run the private one, which makes the container, then set the factory and
 * preload through it. The lists hold references that read as null once their object is destroyed
 * elsewhere, so readers skip or drop such entries. Spawning and despawning need the pool to be
 * held by a `std::shared_ptr`, since they keep it alive while hooks run.
 */
#include "platform/pool/SpawnPool.h"

#include "platform/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace sorrelwick {
namespace {

int CountLiving(const std::vector<Ref<SceneObject>>& instances) {
    return static_cast<int>(instances.size() -
                            std::count(instances.begin(), instances.end(), Ref<SceneObject>()));
}

void DestroyLiving(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects)
        if (object)
            object->Destroy();
}

} // namespace

SpawnPool::SpawnPool(std::string name, SceneObject& groupRoot, const SpawnPoolOptions& options)
    : m_name(std::move(name)), m_options(options), m_container(SceneObject::Create(m_name, &groupRoot)) {
    if (m_options.strategy)
        m_options.strategy->ProcessRootContainer(*m_container);
}

SpawnPool::SpawnPool(const Template& source, SceneObject& groupRoot, const SpawnPoolOptions& options)
    : SpawnPool(options.name.empty() ? source.Name() : options.name, groupRoot, options) {
    // The factory has to be set before `Preload`, which is why the shared private constructor does
    // not preload. The lambda holds its own copy of the `Template`.
    m_factory = [source](SceneObject* parent) { return &source.Instantiate(parent); };
    Preload();
}

SpawnPool::SpawnPool(const SceneObject& original, SceneObject& groupRoot, const SpawnPoolOptions& options)
    : SpawnPool(options.name.empty() ? original.Name() : options.name, groupRoot, options) {
    // The pool copies from a copy of its own. The shelf is switched off before that copy goes
    // under it, and as a child of the container it ends with the pool.
    SceneObject& shelf = SceneObject::Create("Original", m_container.Get());
    shelf.SetActive(false);
    const Ref<SceneObject> kept = Template::Copy(original, &shelf);
    m_factory = [kept](SceneObject* parent) { return &Template::Copy(*kept, parent); };
    Preload();
}

SpawnPool::~SpawnPool() {
    // Spawned instances may sit under other parents, so destroying the container alone would miss
    // them.
    DestroyLiving(m_spawned);
    DestroyLiving(m_idle);
    DestroyLiving({m_container});
}

SceneObject& SpawnPool::Spawn(SceneObject* parent) {
    // The instance's hooks run below, and may destroy this pool.
    const auto keptAlive = shared_from_this();
    if (!parent)
        parent = &*m_container;

    // An idle instance keeps its name and state; just the parent changes.
    SceneObject* instance = TakeIdle();
    if (instance)
        instance->SetParent(parent);
    else
        instance = &MakeInstance(*parent);

    // Entries of instances destroyed elsewhere are dropped here, so they do not pile up.
    std::erase(m_spawned, Ref<SceneObject>());
    // Listed before it is activated, so a hook that runs on activation can already despawn it.
    m_spawned.emplace_back(instance);
    instance->SetActive(true);
    if (m_options.strategy)
        m_options.strategy->OnSpawn(*instance);
    return *instance;
}

bool SpawnPool::Despawn(SceneObject& instance) {
    const auto keptAlive = shared_from_this();
    // Leaving the spawned list is what permits storing: a second call for the same instance finds
    // nothing, so it cannot become idle twice.
    if (std::erase(m_spawned, &instance) == 0)
        return false;
    Store(instance);
    return true;
}

void SpawnPool::DespawnAll() {
    const auto keptAlive = shared_from_this();
    // Loops over a copy, because `Despawn` shortens the list and hooks may change it. Hooks may
    // also destroy instances further on, hence the test. What a hook spawns meanwhile stays out.
    for (const auto& instance : std::vector(m_spawned))
        if (instance)
            Despawn(*instance);
}

int SpawnPool::SpawnedCount() const {
    return CountLiving(m_spawned);
}

int SpawnPool::IdleCount() const {
    return CountLiving(m_idle);
}

void SpawnPool::Preload() {
    // Uses `Store` directly, since `shared_from_this` does not work inside a constructor. The
    // strategy's `OnRecycle` thus also runs for preloaded instances.
    for (int count = 0; count < m_options.preloadCount; ++count)
        Store(MakeInstance(*m_container));
}

SceneObject& SpawnPool::MakeInstance(SceneObject& parent) {
    SceneObject& instance = *m_factory(&parent);
    ++m_madeCount;
    // The count includes instances destroyed since, so numbers are not reused: the 7th "Coin" is
    // "Coin007", the 1000th "Coin1000".
    instance.SetName(m_options.numberInstances ? fmt::format("{}{:03}", m_name, m_madeCount) : m_name);
    return instance;
}

SceneObject* SpawnPool::TakeIdle() {
    SceneObject* instance = nullptr;
    // The step `pop_back` also runs after a living instance was found, so that one leaves the list
    // too. With A and then a destroyed entry, both are popped and A is returned.
    for (; !instance && !m_idle.empty(); m_idle.pop_back())
        instance = m_idle.back().Get();
    return instance;
}

void SpawnPool::Store(SceneObject& instance) {
    instance.SetActive(false);
    // While the scene is being torn down, the container may have gone first.
    if (m_container)
        instance.SetParent(m_container.Get());
    // Idle before the strategy hears of it, so `OnRecycle` may already spawn it again.
    m_idle.emplace_back(instance);
    if (m_options.strategy)
        m_options.strategy->OnRecycle(instance);
}

} // namespace sorrelwick
