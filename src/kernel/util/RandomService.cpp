/*
 * Hands out random integers from the platform, reporting them to a listener, or from a preset list
 * once one is set. GetRandReal and Range01 go through Range, so they are recorded and replayed
 * too. FixRandom stands apart and keeps its own seed.
 */
#include "kernel/util/RandomService.h"

#include "platform/core/Random.h"
#include "platform/core/RunState.h"

#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>

namespace sorrelwick {
namespace {

struct Recorder {
    ActionOf<int> onDrawn;
    std::optional<std::deque<int>> replay;
};

} // namespace

int RandomService::FixRandom::GetFixRandom() {
    // Worked out in 64 bits and cut to 32, then widened again so that abs cannot overflow. With
    // the default parameters seed 1 gives 9301 + 49297 = 58598, so Range(0, 10) from that seed
    // returns 8.
    const auto wrapped = static_cast<int>(std::int64_t{m_multiplier} * m_seed + m_increment);
    return m_seed = static_cast<int>(std::abs(std::int64_t{wrapped} % m_modulus));
}

int RandomService::FixRandom::Range(int min, int max) {
    return max > min ? static_cast<int>(min + GetFixRandom() % (std::int64_t{max} - min)) : min;
}

void RandomService::FixRandom::SetFixRandomParm(int a, int b, int c) {
    // Checked before the fields are written, so a refusal changes nothing.
    if (c == 0)
        throw std::invalid_argument("The modulus of a FixRandom cannot be 0.");
    m_multiplier = a;
    m_increment = b;
    m_modulus = c;
}

int RandomService::Range(int min, int max) {
    auto& [onDrawn, replay] = RunState::Get<Recorder>();
    if (!replay) {
        const int drawn = Random::Range(min, max);
        onDrawn(drawn);
        return drawn;
    }
    // A used-up list stays set, so a further draw throws instead of going back to the generator.
    if (replay->empty())
        throw std::runtime_error("RandomService Exception no RandomList!");
    // Returned as recorded, without regard to min and max.
    const int replayed = replay->front();
    replay->pop_front();
    return replayed;
}

int RandomService::GetRandReal(int min, int max) {
    // At the top of int, max + 1 would overflow, so max is passed on unchanged.
    return Range(min, max < std::numeric_limits<int>::max() ? max + 1 : max);
}

float RandomService::Range01() {
    constexpr int Steps = 10'000;
    // What is recorded is the whole step: a replayed 2500 gives 0.25.
    return static_cast<float>(GetRandReal(0, Steps)) / Steps;
}

const ActionOf<int>& RandomService::OnRandomCreat() {
    return RunState::Get<Recorder>().onDrawn;
}

void RandomService::SetOnRandomCreat(ActionOf<int> callback) {
    RunState::Get<Recorder>().onDrawn = std::move(callback);
}

void RandomService::SetRandomList(const std::vector<int>& values) {
    RunState::Get<Recorder>().replay.emplace(values.begin(), values.end());
}

int RandomService::GetRandomListCount() {
    const auto& replay = RunState::Get<Recorder>().replay;
    return replay ? static_cast<int>(replay->size()) : 0;
}

} // namespace sorrelwick
