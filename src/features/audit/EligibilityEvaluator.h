#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "records/content/ContentRequirements.h"
#include "records/content/EligibilityState.h"

namespace orvane {

// Checks content requirements against a player's levels and quests.
class EligibilityEvaluator {
public:
    // `skillLevels` is nothing when no hiscores snapshot is known; a quest in
    // `trackedQuestSlugs` but not in `completedQuestSlugs` is known to be incomplete.
    static EligibilityState evaluate(const ContentRequirements& requirements,
                                     const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                     const std::set<std::string>& completedQuestSlugs,
                                     const std::set<std::string>& trackedQuestSlugs);
};

}  // namespace orvane
