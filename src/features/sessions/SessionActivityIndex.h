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

private:
    std::vector<Instant> killTimes_;  // sorted
    std::unordered_map<std::string, std::int64_t> lootValue_;
    std::unordered_map<std::string, std::int64_t> deathCount_;
};

}  // namespace orvane
