#pragma once

#include <vector>

#include "features/goals/GoalProgress.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The progress of one goal from the newest hiscores snapshot.
class GoalProgressCalculator {
public:
    static GoalProgress progress(const PlayerGoal& goal, const HiscoreSnapshot* snapshot,
                                 const std::vector<XPTableEntry>& xpTable);
};

}  // namespace orvane
