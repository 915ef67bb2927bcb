#pragma once

#include <atomic>
#include <cstdint>

namespace sorrelwick {

/// The outside world's time. Reach it as `RunState::Get<IClock>()`; game logic mostly wants `FrameTime`.
class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    /// Unix time.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far the local wall clock is ahead of UTC.
    virtual int LocalOffsetSeconds() const = 0;
    virtual void Sleep(double seconds) = 0;

    /// The local wall clock, read as if it were UTC.
    std::int64_t LocalMilliseconds() const {
        return UtcMilliseconds() + std::int64_t{1000} * LocalOffsetSeconds();
    }
};

class SystemClock final : public IClock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UtcMilliseconds() const override;
    int LocalOffsetSeconds() const override;
    void Sleep(double seconds) override;
};

/// A clock that moves only when it is told to. It starts on Monday 2 March 2026, at noon in China.
class SteppedClock final : public IClock {
public:
    void Advance(double seconds);
    /// Sets the wall clock, as a player can in the phone's settings.
    void SetUtcMilliseconds(std::int64_t now);
    void SetLocalOffsetSeconds(int offset) { m_localOffset = offset; }

    double MonotonicSeconds() const override { return m_seconds; }
    std::int64_t UtcMilliseconds() const override;
    int LocalOffsetSeconds() const override { return m_localOffset; }
    void Sleep(double seconds) override { Advance(seconds); }

private:
    std::atomic<double> m_seconds = 0;
    std::atomic<std::int64_t> m_utcAtStart = 1'772'424'000'000;
    std::atomic<int> m_localOffset = 8 * 3600;
};

} // namespace sorrelwick
