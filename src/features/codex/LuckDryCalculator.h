#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/codex/DryStreakInsight.h"

namespace orvane {

// Dry-streak maths: each kill rolls the drop independently at 1/N. Pure.
class LuckDryCalculator {
public:
    // None below one kill or a denominator below 1.
    static std::optional<DryStreakInsight> insight(const std::string& itemName, std::int64_t killCount,
                                                   std::int64_t rarityDenominator);
    static double expectedCount(std::int64_t killCount, std::int64_t rarityDenominator);
    // (1 − 1/N)^kills; 0 for a guaranteed drop or no kills.
    static double dryProbability(std::int64_t killCount, std::int64_t rarityDenominator);

    LuckDryCalculator() = delete;
};

}  // namespace orvane
