#pragma once

#include "kernel/datanode/Variable.h"

#include <vector>

namespace sorrelwick {

class FsmBase;

/// What a machine is registered under: its owner's class and its name.
struct TypeNamePair {
    const std::type_info* type;
    std::string name;

    bool operator==(const TypeNamePair& other) const { return *type == *other.type && name == other.name; }
    std::string ToString() const;
};

/// A state as its machine sees it. States derive from `FsmState<T>`.
class FsmStateBase : public Trackable {
public:
    virtual ~FsmStateBase() = default;

private:
    friend class FsmBase;

    virtual void NotifyInit(FsmBase& fsm) = 0;
    virtual void NotifyEnter(FsmBase& fsm) = 0;
    virtual void NotifyUpdate(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) = 0;
    virtual void NotifyLeave(FsmBase& fsm, bool isShutdown) = 0;
    virtual void NotifyDestroy(FsmBase& fsm) = 0;
};

/// A state machine, whatever owns it. It holds one state of each class. A destroyed machine and its states
/// stay in memory until the module's next update ends, so a state may destroy its own machine; keep a machine
/// by `Ref`.
class FsmBase : public Trackable {
public:
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase();

    const std::string& Name() const { return m_key.name; }
    std::string FullName() const { return m_key.ToString(); }
    const std::type_info& OwnerType() const { return *m_key.type; }

    int FsmStateCount() const;
    bool IsRunning() const { return m_currentState != nullptr; }
    bool IsDestroyed() const { return m_isDestroyed; }
    /// Empty while the machine is not running.
    std::string CurrentStateName() const;
    /// Scaled seconds since the state was entered.
    float CurrentStateTime() const { return m_currentStateTime; }

    template <std::derived_from<FsmStateBase> State>
    void Start() {
        Start(typeid(State));
    }
    void Start(const std::type_info& stateType);

    /// Leaves the current state and enters the other before it returns.
    template <std::derived_from<FsmStateBase> State>
    void ChangeState() {
        ChangeState(typeid(State));
    }
    void ChangeState(const std::type_info& stateType);

    template <std::derived_from<FsmStateBase> State>
    bool HasState() const {
        return HasState(typeid(State));
    }
    bool HasState(const std::type_info& stateType) const { return FindState(stateType) != nullptr; }

    /// Named values that the states share. `GetData` is empty for an unknown name, and throws when the value
    /// is not a V.
    template <class V = Variable>
    Ref<V> GetData(std::string_view name) const {
        return VariableCast<V>(FindData(name));
    }
    template <std::derived_from<Variable> V>
    void SetData(std::string_view name, V data) {
        SetData(name, std::unique_ptr<Variable>(new V(std::move(data))));
    }
    void SetData(std::string_view name, std::unique_ptr<Variable> data);
    bool HasData(std::string_view name) const { return FindData(name) != nullptr; }
    bool RemoveData(std::string_view name);

protected:
    explicit FsmBase(TypeNamePair key);

    FsmStateBase* FindState(const std::type_info& stateType) const;
    std::vector<FsmStateBase*> States() const;

    FsmStateBase* m_currentState = nullptr;
    FsmStateBase* m_lastState = nullptr;

private:
    friend class FsmManager;

    struct NamedData {
        std::string name;
        std::unique_ptr<Variable> variable;
    };

    void AddState(std::unique_ptr<FsmStateBase> state);
    void Enter(FsmStateBase& state);
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();
    Variable* FindData(std::string_view name) const;

    TypeNamePair m_key;
    std::vector<std::unique_ptr<FsmStateBase>> m_states;
    std::vector<NamedData> m_data;
    float m_currentStateTime = 0;
    bool m_isDestroyed = false;
};

} // namespace sorrelwick
