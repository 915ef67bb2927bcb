#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

namespace sorrelwick::test {

/// A test's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(m_engine); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(m_engine); }
    bool OneIn(int cases) { return Below(cases) == 0; }

    template <class Range>
    const auto& Pick(const Range& choices) {
        return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
    }

    /// For choices that have a `weight`.
    template <class Range>
    const auto& PickByWeight(const Range& choices) {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        auto choice = std::begin(choices);
        for (int roll = Below(total); roll >= choice->weight; ++choice)
            roll -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 m_engine;
};

/// A number from the environment, by which the scripts make a short test a long one.
inline int NumberFromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

} // namespace sorrelwick::test
