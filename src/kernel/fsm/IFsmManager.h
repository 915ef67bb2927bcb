#pragma once

#include "kernel/fsm/Fsm.h"

namespace sorrelwick {

/// Owns and ticks the state machines, each registered under its owner's class and an optional name.
///
///     fsms.CreateFsm(*this, MakeStates<Door, Closed, Open>()).Start<Closed>();
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    template <class T>
    Fsm<T>& CreateFsm(T& owner, FsmStates<T> states) {
        return CreateFsm({}, owner, std::move(states));
    }
    template <class T>
    Fsm<T>& CreateFsm(std::string name, T& owner, FsmStates<T> states) {
        return static_cast<Fsm<T>&>(
            AddFsm(std::make_unique<Fsm<T>>(std::move(name), owner),
                   {std::make_move_iterator(states.begin()), std::make_move_iterator(states.end())}));
    }

    /// Null when there is no such machine.
    template <class T>
    Fsm<T>* GetFsm(std::string_view name = {}) const {
        return static_cast<Fsm<T>*>(GetFsm(typeid(T), name));
    }
    virtual FsmBase* GetFsm(const std::type_info& ownerType, std::string_view name = {}) const = 0;
    virtual std::vector<FsmBase*> GetAllFsms() const = 0;
    virtual int Count() const = 0;

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(typeid(T), name);
    }
    bool HasFsm(const std::type_info& ownerType, std::string_view name = {}) const {
        return GetFsm(ownerType, name) != nullptr;
    }

    /// False when there is no such machine, or it has been destroyed already.
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(typeid(T), name);
    }
    bool DestroyFsm(const std::type_info& ownerType, std::string_view name = {}) {
        FsmBase* fsm = GetFsm(ownerType, name);
        return fsm && DestroyFsm(*fsm);
    }
    virtual bool DestroyFsm(FsmBase& fsm) = 0;

private:
    virtual FsmBase& AddFsm(std::unique_ptr<FsmBase> fsm,
                            std::vector<std::unique_ptr<FsmStateBase>> states) = 0;
};

} // namespace sorrelwick
