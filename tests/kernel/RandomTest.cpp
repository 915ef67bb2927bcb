/*
 * Fixes the exact results of seeded draws, so that a change of the algorithm shows up, and checks
 * how draws move the shared state. RandomService can also report its draws and replay a given
 * list.
 */
#include "kernel/util/RandomHelper.h"
#include "kernel/util/RandomService.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace sorrelwick::test {
namespace {

using ::testing::ElementsAre;
using Randomness = RunFixture;

TEST_F(Randomness, SeededDrawsAreFixed) {
    using Limits = std::numeric_limits<int>;
    EXPECT_EQ(RandomHelper::CalSeed(0), 2531011);
    EXPECT_EQ(RandomHelper::Range(0, 100, 0), 58);
    EXPECT_EQ(RandomHelper::Range(-50, 50, -7), -47);
    // The width of this range does not fit an int, so it has to be computed in a wider or unsigned
    // type.
    EXPECT_EQ(RandomHelper::Range(Limits::min(), Limits::max(), 123456789), -868963309);
    // A float draw can reach its upper bound.
    EXPECT_EQ(RandomHelper::Range(2.f, 4.f, 1880880705), 4.f);

    RandomService::FixRandom fixed(1);
    // Draws from one FixRandom depend on their order, since each moves its state.
    EXPECT_EQ(fixed.GetFixRandom(), 58598);
    EXPECT_EQ(fixed.Range(10, 110), 25);
    fixed.SetFixRandomSeed(233000);
    EXPECT_EQ(fixed.GetFixRandom(), 38119);
}

TEST_F(Randomness, AnEmptyRangeAdvancesTheStateAndASeededDrawDoesNot) {
    RandomHelper::Range(0, 10);
    const int second = RandomHelper::Range(0, 1'000'000);

    Restart();
    // An empty range returns its minimum but still uses up a draw, as Range(0, 10) did in the
    // first run. The seeded draw after it uses none.
    EXPECT_EQ(RandomHelper::Range(5, 2), 5);
    RandomHelper::Range(0, 10, 42);
    EXPECT_EQ(RandomHelper::Range(0, 1'000'000), second);
}

TEST_F(Randomness, RecordedDrawsCanBeReplayed) {
    std::vector<int> recorded;
    RandomService::SetOnRandomCreat([&](int drawn) { recorded.push_back(drawn); });
    std::set<int> exclusive, inclusive;
    for (int i = 0; i < 200; ++i) {
        exclusive.insert(RandomService::GetRand(1, 3));
        inclusive.insert(RandomService::GetRandReal(1, 3));
    }
    EXPECT_THAT(exclusive, ElementsAre(1, 2));
    EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));

    RandomService::SetRandomList({77, 2500});
    // Replayed numbers are returned as they are, without fitting them to the range. Range01
    // divides by 10000, so 2500 gives 0.25.
    EXPECT_EQ(RandomService::Range(0, 5), 77);
    EXPECT_EQ(RandomService::Range01(), 0.25f);
    EXPECT_EQ(ErrorOf([] { RandomService::Range(0, 5); }), "RandomService Exception no RandomList!");
    // Two draws in each of 200 rounds; replayed ones are not reported.
    EXPECT_EQ(recorded.size(), 400u);
}

} // namespace
} // namespace sorrelwick::test
