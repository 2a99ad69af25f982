#pragma once

#include <vector>

#include "features/sessions/SessionTickerStats.h"
#include "features/today/TodayCardStatistic.h"
#include "foundation/Instant.h"

namespace orvane {

// The texts of the live session card. Only the duration moves between page
// draws; it is taken from the start time at each tick.
class TodaySessionTickerCardContent {
public:
    TodaySessionTickerCardContent() = delete;

    // "42m" under an hour, "2h 15m" from one; seconds truncated, minutes
    // never padded.
    static std::string durationText(double seconds);
    // Seconds since the start at `now`; a start in the future gives 0.
    static double liveDurationSeconds(Instant startedAt, Instant now);
    // The sum over the tallies, 0 without any.
    static std::int64_t killCount(const std::vector<SessionKillTally>& tallies);
    // Duration, Kills, Loot and, only with one or more, Deaths.
    static std::vector<TodayCardStatistic> statistics(const SessionTickerStats& stats);
};

}  // namespace orvane
