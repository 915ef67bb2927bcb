#pragma once

#include "platform/core/Delegate.h"

#include <vector>

namespace sorrelwick {

/// The platform's generator, with a way to record its draws and to replay them. Main thread only.
class RandomService {
public:
    /// A self-contained generator that gives the same draws for the same seed.
    class FixRandom {
    public:
        explicit FixRandom(int seed) : m_seed(seed) {}

        int GetFixRandom();
        /// In [min, max); `min` for an empty range.
        int Range(int min, int max);

        void SetFixRandomSeed(int seed) { m_seed = seed; }
        void SetFixRandomParm(int a, int b, int c);

    private:
        int m_seed;
        int m_multiplier = 9301;
        int m_increment = 49297;
        int m_modulus = 233280;
    };

    /// In [min, max).
    static int Range(int min, int max);
    static int GetRand(int min, int max) { return Range(min, max); }
    /// In [min, max].
    static int GetRandReal(int min, int max);
    /// One of 0, 0.0001, ..., 1.
    static float Range01();

    /// Hears every integer drawn, but none that is replayed.
    static const ActionOf<int>& OnRandomCreat();
    static void SetOnRandomCreat(ActionOf<int> callback);

    /// From now on the draws are these values, in order. Running out of them throws.
    static void SetRandomList(const std::vector<int>& values);
    static int GetRandomListCount();
};

} // namespace sorrelwick
