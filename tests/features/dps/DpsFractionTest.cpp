#include <gtest/gtest.h>

#include "features/dps/DpsDamageDistribution.h"
#include "features/dps/DpsFraction.h"

namespace orvane {
namespace {

// The cases where a double factor floors one short of the game's figure, and negatives.
TEST(DpsFraction, FloorsTheExactProductOnce) {
    struct Case {
        std::int64_t value;
        DpsFraction factor;
        std::int64_t expected;
    };
    const Case cases[] = {
        {100, {23, 20}, 115},  // ⌊1.15 × 100⌋ is 114 in doubles
        {45, {7, 5}, 63},      // ⌊1.4 × 45⌋ is 62 in doubles
        {40, {7, 6}, 46},     {51, {133, 100}, 67},
        {0, {6, 5}, 0},       {-7, {1, 2}, -4},  // towards negative infinity, not zero
        {7, {-1, 2}, -4},     {-6, {1, 2}, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.factor.of(c.value), c.expected)
            << c.value << " × " << c.factor.numerator << "/" << c.factor.denominator;
    }
}

TEST(DpsDamageDistribution, AccurateZeroHitsDealOne) {
    // Uniform 0..2: an accurate 0 becomes 1, so the mean is (1 + 1 + 2) / 3.
    const auto hit = DpsDamageDistribution::uniform({0, 2}).withAccurateZeroAsOne();
    EXPECT_DOUBLE_EQ(hit.mean(), 4.0 / 3.0);
    EXPECT_EQ(hit.highest(), 2);
    // A hit that can deal nothing stays at 0.
    EXPECT_EQ(DpsDamageDistribution::uniform({0, 0}).withAccurateZeroAsOne().mean(), 0);
    // Missing keeps the 0: half the attacks land.
    EXPECT_DOUBLE_EQ(hit.withHitChance(0.5).mean(), 2.0 / 3.0);
    // Two hitsplats add up.
    EXPECT_EQ(hit.plus(DpsDamageDistribution::uniform({0, 1})).highest(), 3);
    // A proc on one roll in five adding 8.
    const auto proc = DpsDamageDistribution::uniform({0, 0}).withProc({{1, 5}, {1, 1}, 8});
    EXPECT_DOUBLE_EQ(proc.mean(), 8.0 / 5.0);
}

}  // namespace
}  // namespace orvane
