#pragma once

#include <cstdint>

namespace sorrelwick {

/// The run's dice. Each run rolls differently unless it is seeded. Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `min` up to, but without, `max`; an empty range gives `min`.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

} // namespace sorrelwick
