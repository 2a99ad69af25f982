/*
 * Pins the arithmetic and ordering behind an XP goal with small literal inputs. Level lookup
 * supplies a target XP, the remaining XP follows from it, and hours and GP cost are derived from
 * that remainder and a method's rates. The ranking test then runs these together over whole
 * methods and checks filtering, eligibility and order. Calls are static and take the table, levels
 * and methods as arguments, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "features/hiscores/XPTargetCalculator.h"

namespace orvane {
namespace {

// Only four levels have a row, so level 50 lies inside the valid range and still finds nothing.
std::vector<XPTableEntry> xpTargetTable() { return {{1, 0}, {2, 83}, {99, 13'034'431}, {126, 188'884'740}}; }

// The id is copied first and moved into the name second; swapping those two lines would leave one
// of them with a moved-from string.
GameTrainingMethod xpTargetMethod(std::string id, std::string skill, std::int64_t low, std::int64_t high,
                                  std::map<std::string, std::int64_t> requiredSkills = {}) {
    GameTrainingMethod method;
    method.id = id;
    method.name = std::move(id);
    method.skill = std::move(skill);
    method.xpHrLow = low;
    method.xpHrHigh = high;
    method.requirements.skills = std::move(requiredSkills);
    return method;
}

// Levels outside 1 to 126 are clamped before the lookup: -4 and 0 read level 1, and 130 reads 126.
// An in-range level without a row, or an empty table, yields no value instead of 0.
TEST(XPTargetCalculator, LevelLookupHoldsTheLevelTo1Through126) {
    const auto table = xpTargetTable();
    const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
        {-4, 0}, {0, 0}, {2, 83}, {99, 13'034'431}, {130, 188'884'740}, {50, std::nullopt}};
    for (const auto& [level, xp] : cases) {
        EXPECT_EQ(XPTargetCalculator::xpForLevel(level, table), xp) << level;
    }
    EXPECT_EQ(XPTargetCalculator::xpForLevel(99, {}), std::nullopt);
}

TEST(XPTargetCalculator, RemainingHoursAndCost) {
    EXPECT_EQ(XPTargetCalculator::xpRemaining(11'047'981, 13'034'431), 1'986'450);
    // A negative current XP counts as 0, so the answer is 100 and not 150.
    EXPECT_EQ(XPTargetCalculator::xpRemaining(-50, 100), 100);
    EXPECT_EQ(XPTargetCalculator::xpRemaining(200, 100), 0);
    // Beyond the XP cap both ends are held, so nothing wraps.
    EXPECT_EQ(XPTargetCalculator::xpRemaining(std::numeric_limits<std::int64_t>::min(),
                                              std::numeric_limits<std::int64_t>::max()),
              XPTargetCalculator::maxXP);
    EXPECT_EQ(XPTargetCalculator::hours(90'000, 60'000), 1.5);
    // A zero rate gives no value, which avoids a division by zero and stays distinct from zero
    // hours.
    EXPECT_EQ(XPTargetCalculator::hours(90'000, 0), std::nullopt);
    EXPECT_EQ(XPTargetCalculator::gpCost(1000, std::nullopt), std::nullopt);
    // Half a coin rounds away from zero in both directions: 5 times 0.5 is 2.5 and becomes 3, and
    // -2.5 becomes -3.
    EXPECT_EQ(XPTargetCalculator::gpCost(5, 0.5), 3);
    EXPECT_EQ(XPTargetCalculator::gpCost(5, -0.5), -3);
    // The product, 2e308, exceeds even the largest double, so the cost has to be held at the int64
    // limit before conversion.
    EXPECT_EQ(XPTargetCalculator::gpCost(200'000'000, 1e300), std::numeric_limits<std::int64_t>::max());
}

// With the goal already passed, hours and costs are present as zeros, because the method does have
// rates and a GP price.
TEST(XPTargetCalculator, AboveTheTargetEveryRowIsZero) {
    auto method = xpTargetMethod("a", "Attack", 40'000, 60'000);
    method.gpPerXp = 2.5;
    const auto ranked = XPTargetCalculator::rank({method}, "Attack", 500, 100, std::nullopt, {}, {});
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].xpRemaining, 0);
    EXPECT_EQ(ranked[0].hoursLow, 0.0);
    EXPECT_EQ(ranked[0].hoursHigh, 0.0);
    EXPECT_EQ(ranked[0].gpCostLow, 0);
    EXPECT_EQ(ranked[0].gpCostHigh, 0);
}

// Zero rates and no GP price leave the optionals empty. The row stays eligible although no levels
// are known, since the method requires nothing.
TEST(XPTargetCalculator, RowsLackWhatTheMethodLacks) {
    const auto ranked =
        XPTargetCalculator::rank({xpTargetMethod("a", "Attack", 0, 0)}, "Attack", 0, 1000, std::nullopt, {}, {});
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_FALSE(ranked[0].hoursLow);
    EXPECT_FALSE(ranked[0].hoursHigh);
    EXPECT_FALSE(ranked[0].gpCostLow);
    EXPECT_FALSE(ranked[0].gpCostHigh);
    EXPECT_TRUE(ranked[0].isEligible());
}

// Among eligible rows the high rate decides: both ties have 30,000 and keep their input order
// although the low rates are 20,000 and 25,000. A required skill absent from the levels, here
// Slayer, gives unknown and not missing. Skill names match in any case.
TEST(XPTargetCalculator, RanksEligibleFirstThenFasterKeepingTies) {
    const std::map<std::string, std::int64_t> levels{{"Attack", 60}};
    const std::vector<GameTrainingMethod> methods{
        xpTargetMethod("fast-locked", "Attack", 80'000, 90'000, {{"Attack", 70}}),
        xpTargetMethod("unknown", "Attack", 1, 95'000, {{"Slayer", 50}}),
        xpTargetMethod("slow", "attack", 5'000, 10'000),
        xpTargetMethod("tie-first", "ATTACK", 20'000, 30'000),
        xpTargetMethod("tie-second", "Attack", 25'000, 30'000),
        xpTargetMethod("other-skill", "Strength", 1, 999'999),
    };
    const auto ranked = XPTargetCalculator::rank(methods, "attack", 0, 1000, levels, {}, {});
    std::vector<std::string> order;
    for (const auto& row : ranked) {
        order.push_back(row.method.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"tie-first", "tie-second", "slow", "unknown", "fast-locked"}));
    EXPECT_EQ(ranked.back().eligibility, EligibilityState::missing({"Attack 70 (have 60)"}));
    EXPECT_EQ(ranked[3].eligibility, EligibilityState::unknown());
    EXPECT_TRUE(XPTargetCalculator::rank(methods, "Mining", 0, 1000, levels, {}, {}).empty());
}

}  // namespace
}  // namespace orvane
