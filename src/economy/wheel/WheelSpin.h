#pragma once

#include <optional>

namespace sorrelwick {

/// The motion of the prize wheel: clockwise at one speed for as long as the result takes, and then on to its
/// sector. Angles are degrees, anticlockwise; sector k, from 1 to 6, is under the pointer at -60k.
class WheelSpin {
public:
    bool IsSpinning() const { return m_isSpinning; }
    float Angle() const { return m_angle; }

    /// From where the last spin came to rest.
    void Start();
    /// A wheel that is already at rest is put there at once.
    void StopAt(int sector);
    /// After a failed draw: runs on to the upright position.
    void StopEmpty();

    /// True when this step has brought the wheel to rest.
    bool Advance(float seconds);

private:
    void Rest(float angle);

    bool m_isSpinning = false;
    float m_angle = 0;
    float m_startAngle = 0;
    float m_elapsed = 0;
    std::optional<float> m_target;
};

} // namespace sorrelwick
