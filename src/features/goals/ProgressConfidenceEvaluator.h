#pragma once

#include <optional>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/goals/ProgressConfidenceEvents.h"
#include "foundation/Instant.h"
#include "foundation/LocalCalendar.h"
#include "records/content/GameBoss.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/goals/ProgressConfidenceAssessment.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// A small verdict on an active goal from the player's recent record:
// drifting (nothing touched it for weeks), stuck (two flat weeks) or
// improving (a positive pace and most of the last four weeks growing).
// Weeks are rolling spans of seven local calendar days ending at `now`.
class ProgressConfidenceEvaluator {
public:
    static std::optional<ProgressConfidenceAssessment> assess(const PlayerGoal& goal,
                                                              const std::vector<HiscoreSnapshot>& snapshots,
                                                              const std::vector<RawPlayerEvent>& events,
                                                              const std::vector<GameBoss>& bosses, Instant now,
                                                              const std::vector<XPTableEntry>& xpTable,
                                                              const LocalCalendar& calendar);
    // The same with the events read once for many goals.
    static std::optional<ProgressConfidenceAssessment> assess(const PlayerGoal& goal,
                                                              const std::vector<HiscoreSnapshot>& snapshots,
                                                              const ProgressConfidenceEvents& events,
                                                              const std::vector<GameBoss>& bosses, Instant now,
                                                              const std::vector<XPTableEntry>& xpTable,
                                                              const LocalCalendar& calendar);
};

}  // namespace orvane
