/*
 * Checks how a kill count and a drop-rate denominator become an insight about a dry streak:
 * expected drops, an optional multiplier, the fraction of players this unlucky, and two display
 * lines. A table drives the ordinary inputs, then a second test covers inputs with no usable rate
 * or no kills. The last test changes the process-wide numeric locale and must put it back, because
 * other tests in the same process share it.
 */
#include "features/codex/LuckDryCalculator.h"

#include <clocale>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Expected count is kills/denominator and the dry fraction is (1 - 1/denominator)^kills: 1000
// kills at 1/512 give 1.953 and 0.1416, printed as 14%. The multiplier exists from 1.0 up, but its
// line is still absent at 1.05 and appears at 1.06.
TEST(DryStreakInsightTest, LinesAndValues) {
    struct Case {
        std::int64_t kills;
        std::int64_t denominator;
        double expected;
        std::optional<double> multiplier;
        double dry;
        std::optional<std::string> overRate;
        std::string dryLine;
    };
    const std::vector<Case> cases = {
        {1000, 512, 1.953125, 1.953125, 0.14156, "2.0\u00D7 over rate", "14% of players would be this dry"},
        {500, 5000, 0.1, std::nullopt, 0.90483, std::nullopt, "90% of players would be this dry"},
        {100, 100, 1.0, 1.0, 0.36603, std::nullopt, "37% of players would be this dry"},
        {105, 100, 1.05, 1.05, 0.34809, std::nullopt, "35% of players would be this dry"},
        {106, 100, 1.06, 1.06, 0.34461, "1.1\u00D7 over rate", "34% of players would be this dry"},
        {50, 100, 0.5, std::nullopt, 0.60501, std::nullopt, "61% of players would be this dry"},
        {256, 128, 2.0, 2.0, 0.13428, "2.0\u00D7 over rate", "13% of players would be this dry"},
        {5, 1, 5.0, 5.0, 0.0, "5.0\u00D7 over rate", "0% of players would be this dry"},
    };
    for (const auto& c : cases) {
        const auto insight = LuckDryCalculator::insight("Item", c.kills, c.denominator);
        ASSERT_TRUE(insight) << c.kills << "/" << c.denominator;
        EXPECT_DOUBLE_EQ(insight->expectedCount, c.expected) << c.kills;
        EXPECT_EQ(insight->overRateMultiplier.has_value(), c.multiplier.has_value()) << c.kills;
        if (c.multiplier) {
            EXPECT_DOUBLE_EQ(*insight->overRateMultiplier, *c.multiplier) << c.kills;
        }
        EXPECT_NEAR(insight->dryPlayerFraction, c.dry, 1e-4) << c.kills;
        EXPECT_EQ(insight->overRateLine(), c.overRate) << c.kills;
        EXPECT_EQ(insight->dryPlayerLine(), c.dryLine) << c.kills;
    }
}

TEST(DryStreakInsightTest, NoKillsOrNoRateGiveNothing) {
    EXPECT_FALSE(LuckDryCalculator::insight("Item", 0, 100));
    EXPECT_FALSE(LuckDryCalculator::insight("Item", 10, 0));
    // A negative denominator is handled like zero.
    EXPECT_FALSE(LuckDryCalculator::insight("Item", 10, -3));
    EXPECT_EQ(LuckDryCalculator::expectedCount(0, 100), 0.0);
    EXPECT_EQ(LuckDryCalculator::dryProbability(10, 0), 0.0);
    EXPECT_EQ(LuckDryCalculator::dryProbability(0, 100), 0.0);
}

TEST(DryStreakInsightTest, FormatsWithoutTheUserLocale) {
    const auto previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the returned pointer refers
    // to.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        GTEST_SKIP() << "no German locale installed";
    }
    const auto insight = LuckDryCalculator::insight("Item", 1000, 512);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(insight->overRateLine(), "2.0\u00D7 over rate");
}

}  // namespace
}  // namespace orvane
