/*
 * Turns a kill count and a drop rate of 1/N into the drops expected so far and the chance of still
 * having none. The insight builds its numbers from the two other functions, which check their own
 * input and so can be called alone.
 */
#include "features/codex/LuckDryCalculator.h"

#include <cmath>

namespace orvane {

double LuckDryCalculator::expectedCount(std::int64_t killCount, std::int64_t rarityDenominator) {
    if (killCount < 1 || rarityDenominator < 1) {
        return 0;
    }
    return static_cast<double>(killCount) / static_cast<double>(rarityDenominator);
}

double LuckDryCalculator::dryProbability(std::int64_t killCount, std::int64_t rarityDenominator) {
    if (killCount < 1 || rarityDenominator < 2) {
        return 0;
    }
    // Each kill misses with chance 1 - 1/N, and independent misses multiply: 100 kills at 1/100
    // give 0.99^100, about 0.366.
    return std::pow(1.0 - 1.0 / static_cast<double>(rarityDenominator), static_cast<double>(killCount));
}

std::optional<DryStreakInsight> LuckDryCalculator::insight(const std::string& itemName, std::int64_t killCount,
                                                           std::int64_t rarityDenominator) {
    if (killCount < 1 || rarityDenominator < 1) {
        return std::nullopt;
    }
    DryStreakInsight insight;
    insight.itemName = itemName;
    insight.killCount = killCount;
    insight.rarityDenominator = rarityDenominator;
    insight.expectedCount = expectedCount(killCount, rarityDenominator);
    // Set only from one expected drop upwards: 250 kills at 1/100 give 2.5, while 50 kills give
    // 0.5 and leave the field at its default.
    if (insight.expectedCount >= 1.0) {
        insight.overRateMultiplier = insight.expectedCount;
    }
    insight.dryPlayerFraction = dryProbability(killCount, rarityDenominator);
    return insight;
}

}  // namespace orvane
