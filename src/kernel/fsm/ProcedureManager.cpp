/*
 * Keeps the procedure machine, made by Initialize through the given manager and destroyed by
 * Shutdown through the same one.
 */
#include "kernel/fsm/ProcedureManager.h"

#include "kernel/FrameworkException.h"

namespace sorrelwick {

void ProcedureManager::Shutdown() {
    // The machine is assigned before the manager in Initialize, and nothing is destroyed if
    // Initialize was never called.
    if (m_machine)
        m_fsmManager->DestroyFsm(*m_machine);
    m_machine = nullptr;
    m_fsmManager = nullptr;
}

void ProcedureManager::Initialize(IFsmManager& fsmManager, FsmStates<IProcedureManager> procedures) {
    m_machine = fsmManager.CreateFsm<IProcedureManager>(*this, std::move(procedures));
    m_fsmManager = &fsmManager;
}

void ProcedureManager::StartProcedure(const std::type_info& procedureType) {
    ProcedureOwner& machine = Machine();
    // Recorded before the start so that the first procedure can read it while it is being entered.
    // It stays set if the start throws.
    m_entranceType = &procedureType;
    machine.Start(procedureType);
}

const std::type_info* ProcedureManager::EntranceProcedureType() const {
    Machine(); // throws before `Initialize`
    return m_entranceType;
}

ProcedureOwner& ProcedureManager::Machine() const {
    if (!m_machine)
        throw FrameworkException("You must initialize procedure first.");
    return *m_machine;
}

} // namespace sorrelwick
