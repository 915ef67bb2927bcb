#pragma once

#include "kernel/fsm/FsmBase.h"

namespace sorrelwick {

template <class T>
class FsmState;

/// A state machine that belongs to a T. `IFsmManager::CreateFsm` makes one.
template <class T>
class Fsm final : public FsmBase {
public:
    Fsm(std::string name, T& owner) : FsmBase({&typeid(T), std::move(name)}), m_owner(owner) {}

    T& Owner() const { return m_owner; }

    FsmState<T>* CurrentState() const { return static_cast<FsmState<T>*>(m_currentState); }
    /// The state that the last change left.
    FsmState<T>* LastState() const { return static_cast<FsmState<T>*>(m_lastState); }

    template <std::derived_from<FsmState<T>> State>
    State* GetState() const {
        return static_cast<State*>(GetState(typeid(State)));
    }
    FsmState<T>* GetState(const std::type_info& stateType) const {
        return static_cast<FsmState<T>*>(FindState(stateType));
    }

    std::vector<FsmState<T>*> GetAllStates() const {
        std::vector<FsmState<T>*> states;
        for (FsmStateBase* state : States())
            states.push_back(static_cast<FsmState<T>*>(state));
        return states;
    }

private:
    T& m_owner;
};

/// One state of an `Fsm<T>`, which owns it.
template <class T>
class FsmState : public FsmStateBase {
protected:
    /// Once, when the machine is made.
    virtual void OnInit(Fsm<T>&) {}
    virtual void OnEnter(Fsm<T>&) {}
    virtual void OnUpdate(Fsm<T>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(Fsm<T>&, bool /*isShutdown*/) {}
    /// Once, when the machine is destroyed.
    virtual void OnDestroy(Fsm<T>&) {}

    template <class State>
    static void ChangeState(Fsm<T>& fsm) {
        fsm.template ChangeState<State>();
    }
    static void ChangeState(Fsm<T>& fsm, const std::type_info& stateType) { fsm.ChangeState(stateType); }

private:
    static Fsm<T>& Typed(FsmBase& fsm) { return static_cast<Fsm<T>&>(fsm); }

    void NotifyInit(FsmBase& fsm) final { OnInit(Typed(fsm)); }
    void NotifyEnter(FsmBase& fsm) final { OnEnter(Typed(fsm)); }
    void NotifyUpdate(FsmBase& fsm, float elapse, float real) final { OnUpdate(Typed(fsm), elapse, real); }
    void NotifyLeave(FsmBase& fsm, bool isShutdown) final { OnLeave(Typed(fsm), isShutdown); }
    void NotifyDestroy(FsmBase& fsm) final { OnDestroy(Typed(fsm)); }
};

template <class T>
using FsmStates = std::vector<std::unique_ptr<FsmState<T>>>;

/// One new state of each class, for a machine that belongs to a T.
template <class T, class... State>
FsmStates<T> MakeStates() {
    FsmStates<T> states;
    (states.push_back(std::make_unique<State>()), ...);
    return states;
}

} // namespace sorrelwick
