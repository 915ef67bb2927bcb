#pragma once

#include <cstdint>

namespace sorrelwick {

/// The framework's own generator, seeded from the clock. An empty range gives `min`, and still advances the
/// state. Main thread only.
class RandomHelper {
public:
    /// In [min, max).
    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    /// In [min, max].
    static float Range(float min, float max);

    /// The draw that follows `newSeed`; the shared state is left alone.
    static int Range(int min, int max, int newSeed);
    static float Range(float min, float max, int newSeed);

    /// The state that follows `inputSeed`.
    static int CalSeed(int inputSeed);
};

} // namespace sorrelwick
