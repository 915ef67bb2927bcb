/*
 * Runs each seed once through the target as an ordinary test, without a fuzzing engine, and shows
 * the seed's first 200 bytes when an expectation fails.
 */
#include "fuzz/Fuzz.h"

namespace sorrelwick::test {

void Fuzz(RunFixture& run, const Seeds& seeds, const ActionOf<FuzzInput>& target) {
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        SCOPED_TRACE(testing::PrintToString(seed.substr(0, 200)));
        detail::TryInput(run, target, seed);
    }
}

} // namespace sorrelwick::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
