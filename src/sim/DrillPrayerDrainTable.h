#pragma once

#include <cstdint>

#include "sim/JadPrayer.h"

// How fast an active protection prayer drains prayer points.
namespace orvane::DrillPrayerDrainTable {

inline constexpr std::int64_t protectOverheadDrainEffect = 12;

// Drain points an overhead adds per tick: 0 when off.
std::int64_t drainEffect(JadPrayer overhead);
// Drain points that cost one prayer point: 60 + 2 × max(0, bonus).
std::int64_t resistance(std::int64_t prayerBonus);

}  // namespace orvane::DrillPrayerDrainTable
