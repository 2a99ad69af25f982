#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// How dry the player is on one drop of 1 in `rarityDenominator`.
struct DryStreakInsight {
    std::string itemName;
    std::int64_t killCount = 0;
    std::int64_t rarityDenominator = 0;
    double expectedCount = 0;
    std::optional<double> overRateMultiplier;  // the expected count when at least 1
    double dryPlayerFraction = 0;              // share of players still without it

    // "2.0× over rate", only above 1.05.
    std::optional<std::string> overRateLine() const;
    // "14% of players would be this dry".
    std::string dryPlayerLine() const;

    bool operator==(const DryStreakInsight&) const = default;
};

}  // namespace orvane
