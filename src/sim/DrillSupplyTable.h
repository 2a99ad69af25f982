#pragma once

#include <cstdint>

#include "sim/DrillSupply.h"

// What each supply restores and how long it blocks the next one.
namespace orvane::DrillSupplyTable {

std::int64_t sharkHeal();
std::int64_t karambwanHeal();
// floor(0.15 × level) + 2, the level held to 1 .. 99.
std::int64_t brewHeal(std::int64_t hitpointsLevel);
// floor(level / 4) + 8, the level held to 1 .. 99.
std::int64_t restorePrayer(std::int64_t prayerLevel);
// Ticks until the next supply may be used: a karambwan combo-eats sooner.
std::int64_t delayTicks(DrillSupply::Kind kind);

}  // namespace orvane::DrillSupplyTable
