#pragma once

#include <string>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "events/RawPlayerEvent.h"
#include "features/sessions/SessionTimelineEntry.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/sessions/PlayerSession.h"

namespace orvane {

// The kills, level-ups, loot and deaths of one session, newest first. Ids:
// "<event id>-kc", "<event id>-level-<skill>", and the loot and death ids.
class SessionTimelineBuilder {
public:
    static std::vector<SessionTimelineEntry> build(const PlayerSession& session,
                                                   const std::vector<RawPlayerEvent>& events,
                                                   const std::vector<LootRecord>& loot,
                                                   const std::vector<DeathRecord>& deaths);
    // The same, each payload read through `memo`.
    static std::vector<SessionTimelineEntry> build(const PlayerSession& session,
                                                   const std::vector<RawPlayerEvent>& events,
                                                   const std::vector<LootRecord>& loot,
                                                   const std::vector<DeathRecord>& deaths, DerivedEventMemo& memo);
    // "2x Shark, 1x Dragon bones", in stored order.
    static std::string itemSummary(const std::vector<DerivedLootItem>& items);
};

}  // namespace orvane
