#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/content/ContentRequirements.h"
#include "records/content/GameQuest.h"
#include "records/content/EligibilityState.h"

namespace orvane {

// Checks content requirements against a player's levels and quests.
class EligibilityEvaluator {
public:
    // `skillLevels` is nothing when no hiscores snapshot is known; a quest in
    // `trackedQuestSlugs` but not in `completedQuestSlugs` is known to be incomplete.
    // `questPoints` is what the completed quests earned, nothing when unknown.
    // Requirements the source did not list are never met.
    static EligibilityState evaluate(const ContentRequirements& requirements,
                                     const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                     const std::set<std::string>& completedQuestSlugs,
                                     const std::set<std::string>& trackedQuestSlugs,
                                     std::optional<std::int64_t> questPoints = std::nullopt);
    // The quest points the completed quests of `quests` earn.
    static std::int64_t questPointsEarned(const std::vector<GameQuest>& quests,
                                          const std::set<std::string>& completedQuestSlugs);
};

}  // namespace orvane
