/*
 * Keeps the connection state in `RunState`, starting as a local network, and tells listeners when
 * it changes.
 */
#include "platform/http/Reachability.h"

#include "platform/core/RunState.h"

namespace sorrelwick {
namespace {

struct Connection {
    NetworkReachability state = NetworkReachability::ViaLocalAreaNetwork;
    Signal<NetworkReachability> changed;
};

} // namespace

NetworkReachability Reachability::Current() {
    return RunState::Get<Connection>().state;
}

void Reachability::Set(NetworkReachability state) {
    // The new state is stored before the signal is raised, so a listener that asks `Current`
    // already sees it.
    if (std::exchange(RunState::Get<Connection>().state, state) != state)
        Changed().RaiseGuarded(state);
}

Signal<NetworkReachability>& Reachability::Changed() {
    return RunState::Get<Connection>().changed;
}

} // namespace sorrelwick
