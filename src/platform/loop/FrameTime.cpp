/*
 * Keeps the frame's times in one record in `RunState`, which `Latch` moves forward and the getters
 * read.
 */
#include "platform/loop/FrameTime.h"

#include "platform/core/RunState.h"

#include <algorithm>

namespace sorrelwick {
namespace {

struct Times {
    double delta = 0;
    double unscaledDelta = 0;
    double sinceStart = 0;
    double unscaledSinceStart = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    float scale = 1;
};

Times& Now() {
    return RunState::Get<Times>();
}

} // namespace

float FrameTime::Delta() {
    return static_cast<float>(Now().delta);
}

float FrameTime::UnscaledDelta() {
    return static_cast<float>(Now().unscaledDelta);
}

double FrameTime::SinceStart() {
    return Now().sinceStart;
}

double FrameTime::UnscaledSinceStart() {
    return Now().unscaledSinceStart;
}

float FrameTime::UnscaledFixedStep() {
    // At scale 2 a step of 0.02 s takes 0.01 real seconds. Scale 0 must not reach the division.
    return Scale() > 0 ? FixedStep / Scale() : FixedStep;
}

std::uint64_t FrameTime::FrameCount() {
    return Now().frameCount;
}

float FrameTime::Scale() {
    return Now().scale;
}

void FrameTime::SetScale(float scale) {
    // Negative scales become 0, because scaled time running back would make the unsigned step
    // difference in `Latch` wrap.
    Now().scale = std::max(0.f, scale);
}

int FrameTime::Latch(double elapsed) {
    Times& now = Now();
    now.unscaledDelta = elapsed;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds about 0.167 s.
    now.delta = std::min<double>(elapsed, LongestScaledStep) * now.scale;
    now.unscaledSinceStart += now.unscaledDelta;
    now.sinceStart += now.delta;
    ++now.frameCount;

    const std::uint64_t stepsBefore = now.fixedStepCount;
    // Dividing the total, not the delta, carries the remainder over: frames of 0.03 s get 1, 2 and
    // 1 steps.
    now.fixedStepCount = static_cast<std::uint64_t>(now.sinceStart / FixedStep);
    return static_cast<int>(now.fixedStepCount - stepsBefore);
}

} // namespace sorrelwick
