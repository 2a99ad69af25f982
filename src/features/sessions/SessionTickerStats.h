#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"

namespace orvane {

// Kills of one boss inside one session.
struct SessionKillTally {
    std::string boss;
    std::int64_t count = 0;

    friend bool operator==(const SessionKillTally&, const SessionKillTally&) = default;
};

// The summary of one session: length, kills per boss, loot and deaths.
struct SessionTickerStats {
    std::string sessionID;
    Instant startedAt;
    double durationSeconds = 0;                 // never negative
    std::vector<SessionKillTally> killTallies;  // in first-kill order
    std::int64_t lootValueGP = 0;
    std::int64_t deathCount = 0;

    // A rate over a few minutes of play says nothing of an hour: one early
    // drop would read as hundreds of millions an hour.
    static constexpr double minimumRateSeconds = 600;

    std::int64_t totalKills() const;
    // Absent until the session has `minimumRateSeconds` of play.
    std::optional<double> gpPerHour() const;

    friend bool operator==(const SessionTickerStats&, const SessionTickerStats&) = default;
};

}  // namespace orvane
