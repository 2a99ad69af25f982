#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "events/RawPlayerEvent.h"
#include "features/sessions/SessionTickerStats.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSession.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// Sums up one session from the model's recent lists, which may hold other
// sessions' records too. Kills count among the given events only; loot and
// deaths belong to the session by their session id, whatever their time.
class SessionTicker {
public:
    // A kill count these sums count as one kill.
    static bool isKill(const RawPlayerEvent& event);
    static bool isKill(const RawPlayerEvent& event, DerivedEventMemo& memo);
    static SessionTickerStats compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                      const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                      Instant now);
    // The same, each payload read through `memo`.
    static SessionTickerStats compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                      const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                      Instant now, DerivedEventMemo& memo);
    // The same for every session of a list in one pass over the recent lists
    // (each event's payload read once), by session id: a page of thousands of
    // sessions costs what its recent lists hold, not sessions times records.
    static std::unordered_map<std::string, SessionTickerStats> computeEach(
        const std::vector<PlayerSessionSummary>& sessions, const std::vector<RawPlayerEvent>& events,
        const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths, Instant now);
};

}  // namespace orvane
