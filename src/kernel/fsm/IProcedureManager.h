#pragma once

#include "kernel/fsm/IFsmManager.h"

namespace sorrelwick {

class IProcedureManager;

/// A phase of the application: a state of the procedure machine.
using ProcedureBase = FsmState<IProcedureManager>;
using ProcedureOwner = Fsm<IProcedureManager>;

/// Runs the application's phases as one state machine. Everything else throws until `Initialize`.
///
///     procedures.Initialize(fsms, MakeStates<IProcedureManager, Launch, Splash, Play>());
///     procedures.StartProcedure(typeid(Launch));
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    virtual void Initialize(IFsmManager& fsmManager, FsmStates<IProcedureManager> procedures) = 0;

    /// Starts at that procedure and remembers it as the entrance.
    virtual void StartProcedure(const std::type_info& procedureType) = 0;
    template <class Procedure>
    void StartProcedure() {
        Machine().Start<Procedure>();
    }

    /// Null unless the start named it by its `typeid`.
    virtual const std::type_info* EntranceProcedureType() const = 0;
    ProcedureBase* CurrentProcedure() const { return Machine().CurrentState(); }
    float CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

    template <class Procedure>
    bool HasProcedure() const {
        return Machine().HasState<Procedure>();
    }
    bool HasProcedure(const std::type_info& type) const { return Machine().HasState(type); }

    template <class Procedure>
    Procedure* GetProcedure() const {
        return Machine().GetState<Procedure>();
    }
    ProcedureBase* GetProcedure(const std::type_info& type) const { return Machine().GetState(type); }

private:
    virtual ProcedureOwner& Machine() const = 0;
};

} // namespace sorrelwick
