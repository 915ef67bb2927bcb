/*
 * Draws numbers from a linear congruential generator. The shared draws advance one state kept in
 * RunState, the seeded ones step the given seed once, and both map the new state onto the range in
 * IntegerFrom or RealFrom.
 */
#include "kernel/util/RandomHelper.h"

#include "platform/core/RunState.h"
#include "platform/loop/Clock.h"

namespace sorrelwick {
namespace {

struct SharedState {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;

    // The cast keeps the low 32 bits of the tick count.
    int seed = static_cast<int>(RunState::Get<IClock>().LocalMilliseconds() * TicksPerMillisecond);
};

int Advance() {
    int& seed = RunState::Get<SharedState>().seed;
    return seed = RandomHelper::CalSeed(seed);
}

std::int64_t IntegerFrom(int state, std::int64_t min, std::int64_t max) {
    if (max <= min)
        return min;
    // Unsigned, since the width of a range need not fit its own type.
    const std::uint64_t width = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // The shift extends the sign, so the two sign bits cancel and the mix is never negative.
    const std::uint64_t mixed = state ^ (state >> 15);
    // The sum wraps back into the signed range: min -3 and max 4 with a mix of 12 give 12 % 7 = 5,
    // hence 2.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + mixed % width);
}

float RealFrom(int state, float min, float max) {
    constexpr float PrecisionFactor = 1.f / 65535;
    // The upper half runs from 0 to 65535, matching the divisor above, so 65535 stands for max.
    const auto upperBits = static_cast<float>(static_cast<std::uint32_t>(state) >> 16);
    return max > min ? min + (max - min) * PrecisionFactor * upperBits : min;
}

} // namespace

int RandomHelper::Range(int min, int max) {
    return static_cast<int>(IntegerFrom(Advance(), min, max));
}

std::int64_t RandomHelper::Range(std::int64_t min, std::int64_t max) {
    return IntegerFrom(Advance(), min, max);
}

float RandomHelper::Range(float min, float max) {
    return RealFrom(Advance(), min, max);
}

int RandomHelper::Range(int min, int max, int newSeed) {
    return static_cast<int>(IntegerFrom(CalSeed(newSeed), min, max));
}

float RandomHelper::Range(float min, float max, int newSeed) {
    return RealFrom(CalSeed(newSeed), min, max);
}

int RandomHelper::CalSeed(int inputSeed) {
    // Unsigned, so that overflow wraps: 0 gives 2531011 and 1 gives 2745024.
    return static_cast<int>(static_cast<std::uint32_t>(inputSeed) * 214013 + 2531011);
}

} // namespace sorrelwick
