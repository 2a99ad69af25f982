#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/codex/CAPlanner.h"
#include "features/codex/CAPlannerSummary.h"
#include "records/codex/GameCombatAchievement.h"

namespace orvane {

// What the planner screen reads of the application model for one drawing.
struct CAPlannerScreenInput {
    std::vector<GameCombatAchievement> tasks;
    std::map<std::string, std::string> bossNamesBySlug;
    CAPlanner::IDSet completedTaskIDs;
    CAPlanner::SlugSet completedTaskNameSlugs;
    CAPlanner::NameMap caTaskNameMap;
    CAPlanner::KillCounts bossKillCounts;
    CAPlanner::Facts caTaskFacts;
    CAPlanner::Facts caTaskNameFacts;
    // Task-name slugs a Dink event reported done.
    CAPlanner::SlugSet dinkReportedTaskNameSlugs;
    CAPlannerSummary summary;
};

}  // namespace orvane
