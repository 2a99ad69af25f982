#pragma once

#include <cstdint>
#include <vector>

#include "features/hiscores/PrayerDrainChoice.h"
#include "features/hiscores/PrayerDrainResult.h"

namespace orvane {

// Prayer drain as a steady rate: each 0.6-s tick the active prayers add
// their drain effects and one point goes per `resistance` units of drain.
namespace PrayerDrainCalculator {

inline constexpr double tickSeconds = 0.6;

// Inputs are held to these bounds first, so no figure can wrap; they lie far
// beyond anything the game allows.
inline constexpr std::int64_t maxPrayerBonus = 1'000'000;
inline constexpr std::int64_t maxPrayerPoints = 1'000'000;
inline constexpr double maxDurationSeconds = 10'000'000.0 * 60.0;

// Sum of the drain effects, duplicates counted again, negatives as 0.
std::int64_t totalDrainEffect(const std::vector<PrayerDrainChoice>& prayers);

PrayerDrainResult calculate(const std::vector<PrayerDrainChoice>& prayers, std::int64_t prayerBonus,
                            std::int64_t currentPrayerPoints, std::int64_t prayerLevel, double targetDurationSeconds);

}  // namespace PrayerDrainCalculator

}  // namespace orvane
