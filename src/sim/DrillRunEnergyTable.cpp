/*
 * Computes how much run energy one tick costs or restores, from agility and weight held to fixed
 * ranges.
 */
#include "sim/DrillRunEnergyTable.h"

#include <algorithm>
#include <cmath>

namespace orvane::DrillRunEnergyTable {

std::int64_t drainPerRunningTick(std::int64_t agilityLevel, std::int64_t weightKilograms) {
    const auto agility = static_cast<double>(std::clamp<std::int64_t>(agilityLevel, 1, 99));
    const auto weight = static_cast<double>(std::clamp<std::int64_t>(weightKilograms, 0, 64));
    // Rounded down before agility is applied: weight 10 gives 60 + 10.47, so 70.
    const double weightFactor = std::floor(60.0 + 67.0 * weight / 64.0);
    // Agility 99 without weight gives 0.67 × 60 = 40.2, so 40; at weight 64 it gives 0.67 × 127 =
    // 85.09, so 85.
    const double drain = std::floor((agility / -300.0 + 1.0) * weightFactor);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(drain));
}

std::int64_t recoveryPerTick(std::int64_t agilityLevel) {
    // Integer division drops the remainder: 99 / 10 + 15 = 24.
    return std::clamp<std::int64_t>(agilityLevel, 1, 99) / 10 + 15;
}

}  // namespace orvane::DrillRunEnergyTable
