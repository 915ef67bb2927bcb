#pragma once

#include "platform/core/Signal.h"

namespace sorrelwick {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// How the device is connected. A desktop counts as being on a local network, since loopback is all that the
/// local server needs.
class Reachability {
public:
    static NetworkReachability Current();
    /// Raises `Changed` when the state is a new one.
    static void Set(NetworkReachability state);
    static Signal<NetworkReachability>& Changed();
};

} // namespace sorrelwick
