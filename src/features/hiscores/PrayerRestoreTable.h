#pragma once

#include <cstdint>

namespace orvane {

namespace PrayerRestoreTable {

// Prayer points one prayer-potion dose restores: floor(level × 0.25) + 7,
// the level held to 1…99.
std::int64_t prayerPotionDose(std::int64_t prayerLevel);

}  // namespace PrayerRestoreTable

}  // namespace orvane
