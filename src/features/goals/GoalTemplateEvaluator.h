#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/codex/BossKillCountResolver.h"
#include "records/content/GameBoss.h"
#include "records/goals/GameGoalTemplateMilestone.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// Whether a goal-template milestone is already met by what is known of the
// player. Unknown data counts as not met; a manual milestone, or one without
// any requirement, is never met automatically.
class GoalTemplateEvaluator {
public:
    using Flags = std::map<std::string, bool, std::less<>>;

    static bool isComplete(const GameGoalTemplateMilestone& milestone, const HiscoreSnapshot* snapshot,
                           const std::vector<GameBoss>& bosses,
                           const BossKillCountResolver::SyncedCounts& bossKillCounts, const Flags& unlockOwnership,
                           const Flags& collectionLogFacts,
                           const std::set<std::string, std::less<>>& completedQuestSlugs);
};

}  // namespace orvane
