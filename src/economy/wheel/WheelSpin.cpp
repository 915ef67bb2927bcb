/*
 * Works out the wheel's angle from the time spent turning. `Start` leaves the target open,
 * `StopAt` sets it, and `Advance` reports the step that reaches it.
 */
#include "economy/wheel/WheelSpin.h"

#include <cmath>

namespace sorrelwick {
namespace {

constexpr float DegreesPerSecond = 250;
constexpr float Turn = 360;
constexpr int SectorCount = 6;
constexpr float Sector = Turn / SectorCount;

} // namespace

void WheelSpin::Start() {
    m_isSpinning = true;
    m_elapsed = 0;
    m_target.reset();
}

void WheelSpin::StopAt(int sector) {
    const float offset = -Sector * static_cast<float>(sector);
    if (m_isSpinning)
        m_target = std::trunc(m_angle / Turn) * Turn - 2 * Turn + offset;
    else
        Rest(offset);
}

void WheelSpin::StopEmpty() {
    if (m_isSpinning)
        StopAt(SectorCount);
}

bool WheelSpin::Advance(float seconds) {
    if (!m_isSpinning)
        return false;
    m_elapsed += seconds;
    m_angle = m_startAngle - m_elapsed * DegreesPerSecond;
    if (m_target && m_angle <= *m_target) {
        Rest(*m_target);
        return true;
    }
    // Counting one turn less looks the same, and spares a long wait one turn of its run-on.
    if (!m_target && m_angle < -Turn)
        m_angle += Turn;
    return false;
}

void WheelSpin::Rest(float angle) {
    m_isSpinning = false;
    // `std::fmod` keeps the sign: -840 rests at -120, where the next spin starts.
    m_angle = m_startAngle = std::fmod(angle, Turn);
}

} // namespace sorrelwick
