/*
 * Checks how amounts are read from text and written in yuan, without starting the game.
 */
#include "economy/common/Money.h"

#include <gtest/gtest.h>

namespace sorrelwick::test {

TEST(Money, APriceIsReadExactlyOrNotAtAll) {
    // One yuan is 10000 gold, so digits after the fourth decimal are cut off: 0.00019 gives 1.
    // 300000 yuan would be 3000000000 gold, more than an int holds, and is turned down like
    // malformed text.
    const std::pair<const char*, std::optional<int>> prices[] = {
        {"0.3", 3000},  {"0.39", 3900}, {"0.53", 5300}, {"1.1", 11000}, {"12", 120000},
        {"0.00019", 1}, {"0", 0},       {"", {}},       {".", {}},      {"-1", {}},
        {"0,3", {}},    {"1e2", {}},    {"0.3元", {}},  {"1.2.3", {}},  {"300000", {}},
    };
    for (const auto& [yuan, gold] : prices)
        EXPECT_EQ(Money::GoldFromYuan(yuan), gold) << yuan;
}

TEST(Money, AmountsKeepTheirFractionAndGainNoRoundingError) {
    EXPECT_EQ(Money::YuanFromRaw(10000), "0.1");
    EXPECT_EQ(Money::YuanFromRaw(30000), "0.3");
    EXPECT_EQ(Money::YuanFromRaw(2147483647), "21474.83647");
    EXPECT_EQ(Money::YuanFromFen(150), "1.5");
    EXPECT_EQ(Money::YuanFromFen(200), "2");
    EXPECT_EQ(Money::YuanFromGold(12345), "1.23");
    // This is exactly 1.005 yuan and rounds up. As a double it would lie slightly below that and
    // come out as 1.00.
    EXPECT_EQ(Money::YuanFromGold(10050), "1.01");
}

} // namespace sorrelwick::test
