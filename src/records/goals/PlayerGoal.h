#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/goals/GoalMilestone.h"
#include "records/goals/GoalState.h"
#include "records/goals/GoalTarget.h"
#include "records/goals/GoalType.h"

namespace orvane {

// One goal of a profile with its milestones, ordered by sort then id.
struct PlayerGoal {
    std::string id;
    std::string profileID;
    GoalType type = GoalType::custom;
    std::string title;
    GoalTarget target;
    GoalState state = GoalState::active;
    std::int64_t sort = 0;
    Instant createdAt;
    std::optional<Instant> completedAt;
    std::vector<GoalMilestone> milestones;

    friend bool operator==(const PlayerGoal&, const PlayerGoal&) = default;
};

}  // namespace orvane
