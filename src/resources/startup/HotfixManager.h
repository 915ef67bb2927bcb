/*
 * Passes the module's update and shutdown on to two actions that are set from outside.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "resources/startup/IHotfixManager.h"

namespace sorrelwick {

class HotfixManager final : public SorrelWickFrameworkModule, public IHotfixManager {
public:
    int Priority() const override { return 7; }
    bool NeedUpdate() const override { return true; }
    // Both times are handed on unchanged, to whichever action is set at that moment.
    void Update(float elapseSeconds, float realElapseSeconds) override {
        m_update(elapseSeconds, realElapseSeconds);
    }
    void Shutdown() override { m_onDestroy(); }

    // Replaces the earlier action instead of adding to it.
    void SetHotfixUpdateAction(ActionOf<float, float> action) override { m_update = std::move(action); }
    void SetHotfixOnDestroyAction(Action action) override { m_onDestroy = std::move(action); }

private:
    ActionOf<float, float> m_update;
    Action m_onDestroy;
};

} // namespace sorrelwick
