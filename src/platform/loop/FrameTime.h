#pragma once

#include <cstdint>

namespace sorrelwick {

/// The game's time in seconds, latched at the start of each frame: everything in a frame sees the same
/// values. Scaled time follows the time scale and treats a long stall as one slow frame; unscaled time does
/// neither.
class FrameTime {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestScaledStep = 1.f / 3;

    static float Delta();
    static float UnscaledDelta();
    static double SinceStart();
    static double UnscaledSinceStart();
    /// The real time that one fixed step stands for.
    static float UnscaledFixedStep();
    /// 0 before the first frame.
    static std::uint64_t FrameCount();

    static float Scale();
    /// Takes effect with the next frame. 0 stops scaled time and the fixed steps.
    static void SetScale(float scale);

private:
    friend class Application;

    /// Starts a frame, and says how many fixed steps fall into it.
    static int Latch(double elapsed);
};

} // namespace sorrelwick
