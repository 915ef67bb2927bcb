#include "resources/download/NetworkMonitor.h"

#include "platform/loop/FrameTime.h"

namespace sorrelwick::bundles {

void NetworkMonitor::UnPause() {
    m_lastSampleTime = FrameTime::SinceStart();
    m_isPaused = false;
}

void NetworkMonitor::Awake() {
    m_reachability = sorrelwick::Reachability::Current();
    UnPause();
}

void NetworkMonitor::Update() {
    if (m_isPaused || FrameTime::SinceStart() - m_lastSampleTime < sampleTime)
        return;
    m_lastSampleTime = FrameTime::SinceStart();
    if (const NetworkReachability current = sorrelwick::Reachability::Current(); current != m_reachability) {
        onReachabilityChanged.RaiseGuarded(current);
        m_reachability = current;
    }
}

} // namespace sorrelwick::bundles
