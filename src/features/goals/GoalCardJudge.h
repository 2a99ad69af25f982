#pragma once

#include <optional>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "features/goals/GoalPaceState.h"
#include "features/goals/ProgressConfidenceEvents.h"
#include "foundation/Instant.h"
#include "foundation/LocalCalendar.h"
#include "records/content/GameBoss.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/goals/ProgressConfidenceAssessment.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The pace and confidence of every card of one page draw: the recent events
// are read once for all goals. Holds references, so it lives no longer than
// the lists it was made over.
class GoalCardJudge {
public:
    GoalCardJudge(const std::vector<HiscoreSnapshot>& snapshots, const std::vector<RawPlayerEvent>& events,
                  const std::vector<GameBoss>& bosses, const std::vector<XPTableEntry>& xpTable,
                  LocalCalendar calendar);

    // `current`: the goal's best value now, when it is more than the snapshots'.
    GoalPaceState pace(const PlayerGoal& goal, Instant now, std::optional<std::int64_t> current = std::nullopt) const;
    std::optional<ProgressConfidenceAssessment> confidence(const PlayerGoal& goal, Instant now) const;

private:
    const std::vector<HiscoreSnapshot>& snapshots_;
    const std::vector<GameBoss>& bosses_;
    const std::vector<XPTableEntry>& xpTable_;
    ProgressConfidenceEvents events_;
    LocalCalendar calendar_;
};

}  // namespace orvane
