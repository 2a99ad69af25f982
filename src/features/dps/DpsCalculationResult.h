/*
 * Holds one calculation's figures, all zero until filled; equality compares every field exactly,
 * doubles included, so results that differ only by rounding are unequal.
 */
#pragma once

#include <cstdint>

namespace orvane {

// The result of the legacy single-formula calculation.
struct DpsCalculationResult {
    std::int64_t effectiveAttack = 0;
    std::int64_t effectiveStrength = 0;
    std::int64_t maxHit = 0;
    std::int64_t attackRoll = 0;
    std::int64_t defenceRoll = 0;
    double hitChance = 0;
    double dps = 0;
    double attackIntervalSeconds = 0;

    friend bool operator==(const DpsCalculationResult&, const DpsCalculationResult&) = default;
};

}  // namespace orvane
