/*
 * Implements the time stamps with a single piece of state, the server's lead, so a sync moves the
 * server stamps and leaves the local ones alone.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "kernel/timer/ITimeManager.h"

#include <atomic>

namespace sorrelwick {

/// Reads the device's clock anew for every stamp, on any thread.
class TimeManager final : public SorrelWickFrameworkModule, public ITimeManager {
public:
    int Priority() const override { return 40; }

    void SyncServerTimeStamp(std::uint32_t serverTime) override;
    std::uint32_t GetLocalTimeStampSeconds() const override;
    std::uint64_t GetLocalTimeStampMilliseconds() const override;
    std::uint32_t GetServerTimeStampSeconds() const override;
    std::uint64_t GetServerTimeStampMilliseconds() const override;

private:
    // Server minus local time; atomic because a sync may meet reads on other threads.
    std::atomic<std::int64_t> m_serverLeadSeconds = 0;
};

} // namespace sorrelwick
