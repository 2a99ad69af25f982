#pragma once

#include <cstdint>

// How run energy drains and recovers; energy in hundredths of a percent (10000 = full).
namespace orvane::DrillRunEnergyTable {

// max(1, floor((A ÷ −300 + 1) × floor(60 + 67 × W ÷ 64))) with agility A held
// to 1 .. 99 and weight W to 0 .. 64, in double precision in that order.
std::int64_t drainPerRunningTick(std::int64_t agilityLevel, std::int64_t weightKilograms);
// floor(A / 10) + 15 with A held to 1 .. 99.
std::int64_t recoveryPerTick(std::int64_t agilityLevel);

}  // namespace orvane::DrillRunEnergyTable
