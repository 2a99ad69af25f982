/*
 * Computes a prayer potion dose; integer division does the flooring, so level 70 gives 17 + 7 =
 * 24.
 */
#include "features/hiscores/PrayerRestoreTable.h"

#include <algorithm>

namespace orvane::PrayerRestoreTable {

std::int64_t prayerPotionDose(std::int64_t prayerLevel) {
    const std::int64_t level = std::clamp<std::int64_t>(prayerLevel, 1, 99);
    return level / 4 + 7;
}

}  // namespace orvane::PrayerRestoreTable
