/*
 * Runs one state machine: it finds states by their class, passes them the machine's events and
 * keeps the named data they share. AddState fills the machine before Start picks the first state.
 * ChangeState then leaves one state and enters the next, while Update ticks whichever is current.
 * A non-null m_currentState is what "running" means. Shutdown notifies the states one last time
 * and then sets m_isDestroyed, after which States is empty and no state can be found or entered
 * again.
 */
#include "kernel/fsm/FsmBase.h"

#include "kernel/FrameworkException.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/TypeName.h"

namespace sorrelwick {
namespace {

void RequireDataName(std::string_view name) {
    if (name.empty())
        throw FrameworkException("Data name is invalid.");
}

// The typeid of a reference to a polymorphic object gives its most derived class, which is what
// callers name through typeid(State).
const std::type_info& TypeOf(const FsmStateBase& state) {
    return typeid(state);
}

} // namespace

std::string TypeNamePair::ToString() const {
    // A machine without a name shows its type alone, with no trailing dot.
    return name.empty() ? TypeName(*type) : Format("{0}.{1}", TypeName(*type), name);
}

FsmBase::FsmBase(TypeNamePair key) : m_key(std::move(key)) {}

FsmBase::~FsmBase() = default;

int FsmBase::FsmStateCount() const {
    return static_cast<int>(States().size());
}

std::string FsmBase::CurrentStateName() const {
    return m_currentState ? TypeName(TypeOf(*m_currentState)) : std::string();
}

void FsmBase::Start(const std::type_info& stateType) {
    if (IsRunning())
        throw FrameworkException("FSM is running, can not start again.");
    FsmStateBase* state = FindState(stateType);
    if (!state)
        throw FrameworkException("FSM '{0}' can not start state '{1}' which is not exist.", FullName(),
                                 TypeName(stateType));
    Enter(*state);
}

void FsmBase::ChangeState(const std::type_info& stateType) {
    if (!IsRunning())
        throw FrameworkException("Current state is invalid.");
    FsmStateBase* state = FindState(stateType);
    if (!state)
        throw FrameworkException("FSM '{0}' can not change state to '{1}' which is not exist.", FullName(),
                                 TypeName(stateType));
    // The target is looked up before this call, so an unknown one throws with the current state
    // untouched. The state being left is still m_currentState while it handles the call.
    m_currentState->NotifyLeave(*this, false);
    // The leaving state may have destroyed this machine, and a destroyed machine must not get a
    // current state again.
    if (!m_isDestroyed)
        Enter(*state);
}

void FsmBase::SetData(std::string_view name, std::unique_ptr<Variable> data) {
    // Also rejects an empty name before anything is stored, and keeps each name in the list at
    // most once, which lets FindData stop at the first match.
    RemoveData(name);
    m_data.push_back({std::string(name), std::move(data)});
}

bool FsmBase::RemoveData(std::string_view name) {
    RequireDataName(name);
    return std::erase_if(m_data, [&](const NamedData& data) { return data.name == name; }) > 0;
}

FsmStateBase* FsmBase::FindState(const std::type_info& stateType) const {
    for (FsmStateBase* state : States())
        if (TypeOf(*state) == stateType)
            return state;
    return nullptr;
}

std::vector<FsmStateBase*> FsmBase::States() const {
    std::vector<FsmStateBase*> states;
    // The state objects outlive Shutdown, so the flag is what hides them. During the notifications
    // of Shutdown it is still false, and the states can still find each other.
    if (!m_isDestroyed)
        for (const auto& state : m_states)
            states.push_back(state.get());
    return states;
}

void FsmBase::AddState(std::unique_ptr<FsmStateBase> state) {
    if (!state)
        throw FrameworkException("FSM states is invalid.");
    if (HasState(TypeOf(*state)))
        throw FrameworkException("FSM '{0}' state '{1}' is already exist.", FullName(),
                                 TypeName(TypeOf(*state)));
    // The state is stored before it is notified, so it can already find itself and the earlier
    // states through the machine, and Shutdown reaches it even if NotifyInit throws.
    m_states.emplace_back(std::move(state))->NotifyInit(*this);
}

void FsmBase::Enter(FsmStateBase& state) {
    // State and time are set before the notification because NotifyEnter may itself call
    // ChangeState. Nothing follows the call that could overwrite what the nested change has set.
    m_lastState = std::exchange(m_currentState, &state);
    m_currentStateTime = 0;
    state.NotifyEnter(*this);
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
    // Covers machines not yet started and those destroyed earlier in the same pass, since Shutdown
    // clears m_currentState.
    if (!IsRunning())
        return;
    // Added first, so the state sees a time that includes this tick: after entering, a first tick
    // of 0.5 shows 0.5, not 0.
    m_currentStateTime += elapseSeconds;
    m_currentState->NotifyUpdate(*this, elapseSeconds, realElapseSeconds);
}

void FsmBase::Shutdown() {
    // Declared first so that it runs last: the states can still read the data and the current
    // state while they are being notified below.
    const ScopeExit finish([this] {
        m_isDestroyed = true;
        m_currentState = m_lastState = nullptr;
        m_currentStateTime = 0;
        m_data.clear();
    });
    if (m_currentState)
        m_currentState->NotifyLeave(*this, true);
    for (const auto& state : m_states)
        state->NotifyDestroy(*this);
}

Variable* FsmBase::FindData(std::string_view name) const {
    RequireDataName(name);
    // The result points at the variable itself, not at the list entry, so it survives growth of
    // the list but not a SetData or RemoveData of the same name.
    for (const NamedData& data : m_data)
        if (data.name == name)
            return data.variable.get();
    return nullptr;
}

} // namespace sorrelwick
