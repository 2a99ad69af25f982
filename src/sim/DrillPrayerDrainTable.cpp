/*
 * Supplies the two numbers of prayer drain, the points added and the points that one prayer point
 * costs.
 */
#include "sim/DrillPrayerDrainTable.h"

#include <algorithm>

namespace orvane::DrillPrayerDrainTable {

std::int64_t drainEffect(JadPrayer overhead) { return overhead == JadPrayer::none ? 0 : protectOverheadDrainEffect; }

// A bonus of 15 gives 90, and a negative bonus counts as 0 and gives 60.
std::int64_t resistance(std::int64_t prayerBonus) { return 60 + 2 * std::max<std::int64_t>(0, prayerBonus); }

}  // namespace orvane::DrillPrayerDrainTable
