#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "storage/player/GoalMilestone.h"
#include "storage/player/GoalState.h"
#include "storage/player/GoalTarget.h"
#include "storage/player/GoalType.h"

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
