#pragma once

#include <chrono>

#include "foundation/Instant.h"
#include "records/goals/PlayerGoal.h"

namespace orvane {

// A completed goal is celebrated for two days after its completion.
class GoalCelebration {
public:
    static constexpr std::chrono::seconds visibilityDuration{172'800};

    static bool isVisible(const PlayerGoal& goal, Instant now);
};

}  // namespace orvane
