/*
 * Declares the module that holds the procedure machine and hands it to the shared interface
 * through Machine.
 */
#pragma once

#include "kernel/fsm/IProcedureManager.h"
#include "kernel/module/SorrelWickFrameworkModule.h"

namespace sorrelwick {

/// Owner of the procedure machine, which the state-machine module ticks.
class ProcedureManager final : public SorrelWickFrameworkModule, public IProcedureManager {
public:
    int Priority() const override { return 80; }
    void Shutdown() override;

    void Initialize(IFsmManager& fsmManager, FsmStates<IProcedureManager> procedures) override;
    void StartProcedure(const std::type_info& procedureType) override;
    const std::type_info* EntranceProcedureType() const override;

private:
    ProcedureOwner& Machine() const override;

    // Set by Initialize and kept so that Shutdown can destroy the machine through the manager that
    // made it.
    IFsmManager* m_fsmManager = nullptr;
    Ref<ProcedureOwner> m_machine;
    // Stays null when the machine is started through the template overload, which bypasses this
    // class.
    const std::type_info* m_entranceType = nullptr;
};

} // namespace sorrelwick
