#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/teaching/SlayerGoalDimension.h"
#include "features/teaching/SlayerTaskRecommendation.h"
#include "records/goals/PlayerGoal.h"
#include "records/teaching/GameSlayerTask.h"

namespace orvane {

// Ranks a master's slayer tasks for one kind of goal by the pack's editorial scores.
class SlayerAdvisor {
public:
    // The goal's wording decides: money words first, then bossing, then low
    // attention; anything else, or no goal, is XP.
    static SlayerGoalDimension dimension(const std::optional<PlayerGoal>& goal);

    // Tasks the master assigns and the level allows, best score first; equal
    // scores by name ignoring case in the user's locale (or `localeName`),
    // then in the given order. Assignment weights never change the order.
    static std::vector<SlayerTaskRecommendation> rank(const std::vector<GameSlayerTask>& tasks,
                                                      const std::string& masterSlug, std::int64_t slayerLevel,
                                                      SlayerGoalDimension dimension,
                                                      const std::optional<std::string>& localeName = std::nullopt);
};

}  // namespace orvane
