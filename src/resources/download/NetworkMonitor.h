#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "platform/http/Reachability.h"

namespace sorrelwick::bundles {

/// Samples how the device is connected, and tells of each change.
class NetworkMonitor final : public TMonoSingleton<NetworkMonitor> {
public:
    Signal<NetworkReachability> onReachabilityChanged;
    /// In seconds.
    float sampleTime = 0.5f;

    /// As of the last sample.
    NetworkReachability Reachability() const { return m_reachability; }

    void Pause() { m_isPaused = true; }
    void UnPause();

private:
    void Awake() override;
    void Update() override;

    NetworkReachability m_reachability{};
    double m_lastSampleTime = 0;
    bool m_isPaused = false;
};

} // namespace sorrelwick::bundles

namespace sorrelwick {
using bundles::NetworkMonitor;
}
