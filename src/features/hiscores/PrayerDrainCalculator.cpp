/*
 * Works out how fast a set of active prayers uses up prayer points, how long the points last and
 * how many potion doses a wanted duration takes. The summed effect and the bonus give the seconds
 * per point, and every later figure is derived from that one number. Bonus, points and duration
 * are clamped here, while the level is clamped inside the restore table.
 */
#include "features/hiscores/PrayerDrainCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "features/hiscores/PrayerRestoreTable.h"

namespace orvane::PrayerDrainCalculator {

std::int64_t totalDrainEffect(const std::vector<PrayerDrainChoice>& prayers) {
    std::int64_t total = 0;
    for (const auto& prayer : prayers) {
        const std::int64_t effect = std::max<std::int64_t>(0, prayer.drainEffect);
        // Saturate rather than wrap on an absurd list.
        total = effect > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                          : total + effect;
    }
    return total;
}

PrayerDrainResult calculate(const std::vector<PrayerDrainChoice>& prayers, std::int64_t prayerBonus,
                            std::int64_t currentPrayerPoints, std::int64_t prayerLevel, double targetDurationSeconds) {
    PrayerDrainResult result;
    result.totalDrainEffect = totalDrainEffect(prayers);
    // The clamp keeps resistance at 60 or more: a bonus of 0 gives 60, a bonus of 30 gives 120.
    result.resistance = 2 * std::clamp<std::int64_t>(prayerBonus, 0, maxPrayerBonus) + 60;
    // Returning here keeps a zero total out of the divisor below and leaves timeToEmptySeconds
    // unset.
    if (result.totalDrainEffect < 1 || result.resistance < 1) {
        result.secondsPerPoint = std::numeric_limits<double>::infinity();
        result.drainPerSecond = 0;
        result.dosesForDuration = 0;
        return result;
    }
    // With resistance 60 and a total effect of 24, a point lasts 60 / 24 * 0.6 = 1.5 seconds.
    result.secondsPerPoint =
        (static_cast<double>(result.resistance) / static_cast<double>(result.totalDrainEffect)) * tickSeconds;
    result.drainPerSecond = 1.0 / result.secondsPerPoint;
    const double points = static_cast<double>(std::clamp<std::int64_t>(currentPrayerPoints, 0, maxPrayerPoints));

    const std::int64_t dose = PrayerRestoreTable::prayerPotionDose(prayerLevel);
    if (dose >= 1) {
        // NaN reads as no time at all.
        const double duration =
            std::isnan(targetDurationSeconds) ? 0.0 : std::clamp(targetDurationSeconds, 0.0, maxDurationSeconds);
        // At 1.5 s per point, 1800 s uses 1200 points; 99 in hand leave 1101, which at 31 a dose
        // rounds up to 36 doses.
        const double needed = std::max(0.0, duration * result.drainPerSecond - points);
        const double doses = std::ceil(needed / static_cast<double>(dose));
        // 2^63 is the first double past the integer range.
        constexpr double limit = 9223372036854775808.0;
        result.dosesForDuration =
            doses >= limit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(doses);
    }
    result.timeToEmptySeconds = result.secondsPerPoint * points;
    return result;
}

}  // namespace orvane::PrayerDrainCalculator
