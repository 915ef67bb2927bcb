#pragma once

namespace sorrelwick {

class SceneObject;

/// What a spawn pool does with its container and its instances, beyond moving and activating them.
class IGameObjectPoolStrategy {
public:
    virtual void ProcessRootContainer(SceneObject& container) = 0;
    virtual void OnSpawn(SceneObject& result) = 0;
    virtual void OnRecycle(SceneObject& result) = 0;

protected:
    ~IGameObjectPoolStrategy() = default;
};

} // namespace sorrelwick
