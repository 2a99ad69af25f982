#pragma once

#include <vector>

#include "features/goals/GoalProgress.h"
#include "features/goals/GoalSyncedFacts.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The progress of one goal from the best value the record holds: the newest
// hiscores snapshot, or what a plug-in synced when that is higher.
class GoalProgressCalculator {
public:
    static GoalProgress progress(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                                 const std::vector<XPTableEntry>& xpTable, const GoalSyncedFacts& synced = {});
};

}  // namespace orvane
