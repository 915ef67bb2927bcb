#pragma once

#include "platform/core/Delegate.h"
#include "platform/math/Vector.h"

#include <string>

namespace sorrelwick {

class PoolGroup;
class SceneObject;
class SpawnPool;
class Template;

/// The pools that exist while the app is in play, each named after its template. Before and after that there
/// are none, and none can be made.
class GamePlayPools {
public:
    /// Is given the pool's name once the pool exists; it is not called when the pool cannot be made.
    using PoolReady = ActionOf<const std::string&>;

    void CreatePool(const std::string& assetsName, std::string_view assetsAddress,
                    const PoolReady& poolOK = {});
    void CreatePool(const Template& source, int preloadNum, const PoolReady& poolOK = {});
    bool CheckHasPool(std::string_view name) const { return FindPool(name) != nullptr; }
    void ReleasePool(std::string_view name);

    /// Without such a pool these log an error and answer null.
    SceneObject* SpawnAssets(std::string_view name, SceneObject* parent = nullptr);
    SceneObject* SpawnAssets(std::string_view name, Vector3 position);
    void DespawnAssets(SceneObject& instance);
    /// Takes back every instance of a pool, if there is one.
    void DespawnPrefabPool(std::string_view name);

protected:
    void OpenPoolGroup();
    void ClosePoolGroup();

private:
    SpawnPool* FindPool(std::string_view name) const;

    Ref<PoolGroup> m_group;
};

} // namespace sorrelwick
