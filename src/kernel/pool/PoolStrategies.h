#pragma once

#include "kernel/FrameworkConstant.h"
#include "kernel/singleton/Singleton.h"
#include "kernel/util/ExpandMethod.h"
#include "platform/pool/IGameObjectPoolStrategy.h"

namespace sorrelwick {

/// Leaves the instances as the pool has them.
class DefaultPoolStrategy final : public Singleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessRootContainer(SceneObject&) override {}
    void OnSpawn(SceneObject&) override {}
    void OnRecycle(SceneObject&) override {}
};

/// Keeps waiting instances on the hidden layer, so that they stay unseen even when they are activated.
class UIPoolStrategy final : public Singleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessRootContainer(SceneObject& container) override { OnRecycle(container); }
    void OnSpawn(SceneObject& result) override {
        SetGameObjectLayer(result, FrameworkConstant::Layer::LAYER_UI);
    }
    void OnRecycle(SceneObject& result) override {
        SetGameObjectLayer(result, FrameworkConstant::Layer::LAYER_UI_HIDE);
    }

    /// For the object and everything below it, active or not.
    static void SetGameObjectLayer(SceneObject& root, int layer) { ExpandMethod::SetLayer(root, layer); }
};

} // namespace sorrelwick
