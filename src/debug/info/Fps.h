#pragma once

namespace sorrelwick::debugger {

/// Measures the frame rate over every half second.
class Fps {
public:
    void Update(float unscaledDeltaTime) {
        ++m_frames;
        m_accumulator += unscaledDeltaTime;
        m_timeLeft -= unscaledDeltaTime;
        if (m_timeLeft > 0)
            return;
        m_currentFps = m_accumulator > 0 ? static_cast<float>(m_frames) / m_accumulator : 0;
        m_frames = 0;
        m_accumulator = 0;
        m_timeLeft += RefreshInterval;
    }

    /// Of the last finished measurement. The first frame is one of its own.
    float CurrentFps() const { return m_currentFps; }

private:
    static constexpr float RefreshInterval = 0.5f;

    int m_frames = 0;
    float m_accumulator = 0;
    float m_timeLeft = 0;
    float m_currentFps = 0;
};

} // namespace sorrelwick::debugger
