/*
 * Derives server time from the local clock plus a lead in whole seconds, which SyncServerTimeStamp
 * sets and which is 0 until then.
 */
#include "kernel/timer/TimeManager.h"

#include "platform/core/RunState.h"
#include "platform/loop/Clock.h"

#include <cmath>

namespace sorrelwick {

void TimeManager::SyncServerTimeStamp(std::uint32_t serverTime) {
    // Widened before subtracting, so a server behind the device gives a negative lead: 100 against
    // 160 is -60.
    m_serverLeadSeconds = std::int64_t{serverTime} - GetLocalTimeStampSeconds();
}

std::uint32_t TimeManager::GetLocalTimeStampSeconds() const {
    return static_cast<std::uint32_t>(
        std::llrint(static_cast<double>(GetLocalTimeStampMilliseconds()) / 1000));
}

std::uint64_t TimeManager::GetLocalTimeStampMilliseconds() const {
    return RunState::Get<IClock>().UtcMilliseconds();
}

std::uint32_t TimeManager::GetServerTimeStampSeconds() const {
    return static_cast<std::uint32_t>(GetLocalTimeStampSeconds() + m_serverLeadSeconds);
}

std::uint64_t TimeManager::GetServerTimeStampMilliseconds() const {
    return GetLocalTimeStampMilliseconds() + 1000 * m_serverLeadSeconds;
}

} // namespace sorrelwick
