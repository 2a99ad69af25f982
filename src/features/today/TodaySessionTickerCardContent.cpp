/*
 * Converts session figures into display text: seconds become hours and minutes, per-tally kill
 * counts become one total, and statistics() assembles these with the loot value into labelled
 * entries. liveDurationSeconds() yields seconds in the form durationText() takes, so a running
 * session can be formatted the same way as a stored duration. Out-of-range input is clamped, not
 * reported.
 */
#include "features/today/TodaySessionTickerCardContent.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "kit/GPFormatter.h"

namespace orvane {

namespace {

// Truncated toward zero and kept inside 64 bits, so an absurd duration
// cannot overflow the conversion.
std::int64_t tickerWholeSeconds(double seconds) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends up as 0.
    if (!(seconds > 0)) {
        return 0;
    }
    // The 64-bit maximum rounds up to 2^63 as a double, so >= also stops that first value that no
    // longer fits; casting it would be undefined behaviour.
    if (seconds >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(seconds);
}

}  // namespace

std::string TodaySessionTickerCardContent::durationText(double seconds) {
    const std::int64_t whole = tickerWholeSeconds(seconds);
    const std::int64_t minutes = (whole % 3600) / 60;
    // 3599 seconds give "59m", 3600 give "1h 0m".
    if (whole < 3600) {
        return std::to_string(minutes) + "m";
    }
    return std::to_string(whole / 3600) + "h " + std::to_string(minutes) + "m";
}

double TodaySessionTickerCardContent::liveDurationSeconds(Instant startedAt, Instant now) {
    const double seconds = std::chrono::duration<double>(now - startedAt).count();
    return seconds > 0 ? seconds : 0;
}

std::int64_t TodaySessionTickerCardContent::killCount(const std::vector<SessionKillTally>& tallies) {
    std::int64_t total = 0;
    for (const SessionKillTally& tally : tallies) {
        // Saturates rather than wrapping on absurd stored counts.
        if (__builtin_add_overflow(total, tally.count, &total)) {
            // On overflow the builtin has already stored the wrapped sum in total, so it must be
            // replaced. A sum overflows only when both operands share a sign, so the sign of the
            // count tells which limit was crossed.
            total =
                tally.count > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        }
    }
    return total;
}

std::vector<TodayCardStatistic> TodaySessionTickerCardContent::statistics(const SessionTickerStats& stats) {
    std::vector<TodayCardStatistic> figures{{durationText(stats.durationSeconds), "Duration"},
                                            {std::to_string(killCount(stats.killTallies)), "Kills"},
                                            {GPFormatter::string(stats.lootValueGP), "Loot"}};
    if (stats.deathCount >= 1) {
        figures.push_back({std::to_string(stats.deathCount), "Deaths"});
    }
    return figures;
}

}  // namespace orvane
