#pragma once

#include "kernel/fsm/IFsmManager.h"
#include "kernel/module/SorrelWickFrameworkModule.h"

namespace sorrelwick {

/// Ticks the machines in the order they were made. One made during a pass waits for the next.
class FsmManager final : public SorrelWickFrameworkModule, public IFsmManager {
public:
    int Priority() const override { return 90; }
    bool NeedUpdate() const override { return true; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    FsmBase* GetFsm(const std::type_info& ownerType, std::string_view name) const override;
    std::vector<FsmBase*> GetAllFsms() const override;
    int Count() const override { return static_cast<int>(m_machines.size()); }
    bool DestroyFsm(FsmBase& fsm) override;

private:
    FsmBase& AddFsm(std::unique_ptr<FsmBase> fsm, std::vector<std::unique_ptr<FsmStateBase>> states) override;

    std::vector<std::unique_ptr<FsmBase>> m_machines;
    /// Freed after the pass, when none of their states can be running.
    std::vector<std::unique_ptr<FsmBase>> m_destroyed;
    std::vector<FsmBase*> m_ticking;
};

} // namespace sorrelwick
