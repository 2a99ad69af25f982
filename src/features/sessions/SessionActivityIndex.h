#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "events/RawPlayerEvent.h"
#include "foundation/Instant.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSession.h"

namespace orvane {

// What one session row counts: kills, loot value and deaths.
struct SessionRowTotals {
    std::int64_t kills = 0;
    std::int64_t lootValueGP = 0;
    std::int64_t deathCount = 0;
    friend bool operator==(const SessionRowTotals&, const SessionRowTotals&) = default;
};

// The model's recent lists gathered once, so that the totals of each of
// thousands of sessions cost two searches and two look-ups, not a walk of
// the lists. The totals are those `SessionTicker` sums up.
class SessionActivityIndex {
public:
    SessionActivityIndex(const std::vector<RawPlayerEvent>& events, const std::vector<LootRecord>& loot,
                         const std::vector<DeathRecord>& deaths);
    // The same, each payload read through `memo`.
    SessionActivityIndex(const std::vector<RawPlayerEvent>& events, const std::vector<LootRecord>& loot,
                         const std::vector<DeathRecord>& deaths, DerivedEventMemo& memo);

    SessionRowTotals totalsOf(const PlayerSession& session, Instant now) const;
    // The time of the earliest kill, loot or death counted; the latest
    // instant when none is. A session that ended before it counts nothing,
    // since a session's loot and deaths happen inside its span.
    Instant earliestCounted() const { return earliestCounted_; }

private:
    struct ByID {
        std::int64_t lootValueGP = 0;
        std::int64_t deathCount = 0;
    };
    std::vector<Instant> killTimes_;  // sorted
    // Loot and deaths by session: one look-up per session, not one per kind.
    std::unordered_map<std::string, ByID> byID_;
    Instant earliestCounted_ = Instant::max();
};

}  // namespace orvane
