/*
 * Owns the registered machines, ticks them and puts off freeing those that are destroyed.
 * DestroyFsm moves a machine from m_machines to m_destroyed, and the end of the next or current
 * Update frees it. A state can therefore destroy its own machine in the middle of a tick.
 */
#include "kernel/fsm/FsmManager.h"

#include "kernel/FrameworkException.h"

#include <algorithm>
#include <utility>

namespace sorrelwick {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // The pass walks a copy, because a tick may create or destroy machines and so change
    // m_machines. The copied pointers stay valid since destroyed machines are kept until the pass
    // is over.
    m_ticking.clear();
    for (const auto& fsm : m_machines)
        m_ticking.push_back(fsm.get());
    for (FsmBase* fsm : m_ticking)
        fsm->Update(elapseSeconds, realElapseSeconds);
    // The list is swapped for an empty one before the machines are freed, so a destructor that
    // destroys another machine adds to the fresh list.
    std::exchange(m_destroyed, {});
}

void FsmManager::Shutdown() {
    // Takes the front anew each time, as a state's notification may destroy other machines too.
    while (!m_machines.empty())
        DestroyFsm(*m_machines.front());
}

FsmBase* FsmManager::GetFsm(const std::type_info& ownerType, std::string_view name) const {
    for (const auto& fsm : m_machines)
        if (fsm->OwnerType() == ownerType && fsm->Name() == name)
            return fsm.get();
    return nullptr;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> machines;
    for (const auto& fsm : m_machines)
        machines.push_back(fsm.get());
    return machines;
}

bool FsmManager::DestroyFsm(FsmBase& fsm) {
    const auto found = std::ranges::find_if(m_machines, [&](const auto& held) { return held.get() == &fsm; });
    if (found == m_machines.end())
        return false;
    // The machine is unregistered before its states are notified. A nested DestroyFsm for it
    // returns false, and its name is free again.
    m_destroyed.push_back(std::move(*found));
    m_machines.erase(found);
    fsm.Shutdown();
    return true;
}

FsmBase& FsmManager::AddFsm(std::unique_ptr<FsmBase> fsm, std::vector<std::unique_ptr<FsmStateBase>> states) {
    if (HasFsm(fsm->OwnerType(), fsm->Name()))
        throw FrameworkException("Already exist FSM '{0}'.", fsm->FullName());
    if (states.empty())
        throw FrameworkException("FSM states is invalid.");

    // Registration comes last, so a machine whose setup fails is never listed, and GetFsm does not
    // find it during NotifyInit.
    try {
        for (auto& state : states)
            fsm->AddState(std::move(state));
    } catch (...) {
        fsm->Shutdown(); // lets the states that are set up already undo it
        throw;
    }
    return *m_machines.emplace_back(std::move(fsm));
}

} // namespace sorrelwick
