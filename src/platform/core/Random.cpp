/*
 * Draws numbers from one Mersenne Twister kept in RunState, which starts from the random device
 * unless Seed sets it.
 */
#include "platform/core/Random.h"

#include "platform/core/RunState.h"

#include <cmath>
#include <random>

namespace sorrelwick {
namespace {

struct Dice {
    std::mt19937 engine{std::random_device{}()};
};

std::mt19937& Engine() {
    return RunState::Get<Dice>().engine;
}

} // namespace

void Random::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution includes both bounds, so Range(0, 3) gives 0, 1 or 2.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Engine()) : min;
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound returns here too.
    if (!(min < max))
        return min;
    // Rounding can carry a draw up to the bound.
    return std::fmin(std::uniform_real_distribution(min, max)(Engine()), std::nextafter(max, min));
}

} // namespace sorrelwick
