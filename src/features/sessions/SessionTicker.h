#pragma once

#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/sessions/SessionTickerStats.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSession.h"

namespace orvane {

// Sums up one session from the model's recent lists, which may hold other
// sessions' records too. Kills count among the given events only; loot and
// deaths belong to the session by their session id, whatever their time.
class SessionTicker {
public:
    static SessionTickerStats compute(const PlayerSession& session, const std::vector<RawPlayerEvent>& events,
                                      const std::vector<LootRecord>& loot, const std::vector<DeathRecord>& deaths,
                                      Instant now);
};

}  // namespace orvane
