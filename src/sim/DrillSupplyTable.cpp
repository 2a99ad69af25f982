/*
 * Gives the amounts and delays of the supplies; both level formulas share one clamp, so level 0
 * counts as 1 and 120 as 99.
 */
#include "sim/DrillSupplyTable.h"

#include <algorithm>
#include <cmath>

namespace orvane::DrillSupplyTable {

namespace {

std::int64_t boundedLevel(std::int64_t level) { return std::clamp<std::int64_t>(level, 1, 99); }

}  // namespace

std::int64_t sharkHeal() { return 20; }

std::int64_t karambwanHeal() { return 18; }

std::int64_t brewHeal(std::int64_t hitpointsLevel) {
    // At level 99, 14.85 is floored to 14, giving 16.
    return static_cast<std::int64_t>(std::floor(0.15 * static_cast<double>(boundedLevel(hitpointsLevel)))) + 2;
}

std::int64_t restorePrayer(std::int64_t prayerLevel) { return boundedLevel(prayerLevel) / 4 + 8; }

std::int64_t delayTicks(DrillSupply::Kind kind) { return kind == DrillSupply::Kind::karambwan ? 2 : 3; }

}  // namespace orvane::DrillSupplyTable
