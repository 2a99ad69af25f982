/*
 * Derives a session's total kills and its loot rate from the stored sums.
 */
#include "features/sessions/SessionTickerStats.h"

namespace orvane {

std::int64_t SessionTickerStats::totalKills() const {
    std::int64_t total = 0;
    for (const auto& tally : killTallies) {
        total += tally.count;
    }
    return total;
}

std::optional<double> SessionTickerStats::gpPerHour() const {
    // Written as a negated `>=` so that a NaN length also gives no rate. At exactly 600 seconds,
    // 100,000 GP reads as 600,000 an hour.
    if (!(durationSeconds >= minimumRateSeconds)) {
        return std::nullopt;
    }
    return static_cast<double>(lootValueGP) / (durationSeconds / 3600.0);
}

}  // namespace orvane
