/*
 * Backs the clock interface twice: once with the operating system's clocks, and once with a
 * counter that moves only through `Advance` and from which the wall clock is derived.
 */
#include "platform/loop/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace sorrelwick {

using namespace std::chrono;

double SystemClock::MonotonicSeconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcMilliseconds() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(duration<double>(seconds));
}

void SteppedClock::Advance(double seconds) {
    m_seconds += seconds;
}

void SteppedClock::SetUtcMilliseconds(std::int64_t now) {
    // Shifts the start and leaves the counter alone, so monotonic time does not jump: asking for a
    // time 1000 ms ahead adds 1000 to the start.
    m_utcAtStart += now - UtcMilliseconds();
}

std::int64_t SteppedClock::UtcMilliseconds() const {
    return m_utcAtStart + std::llround(m_seconds * 1000);
}

} // namespace sorrelwick
