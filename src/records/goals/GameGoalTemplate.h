#pragma once

#include <string>
#include <vector>

#include "records/goals/GameGoalTemplateMilestone.h"

namespace orvane {

// A ready-made goal with its milestones in sort order.
struct GameGoalTemplate {
    std::string slug;
    std::string name;
    std::string description;
    std::string wikiURL;
    std::vector<GameGoalTemplateMilestone> milestones;

    bool operator==(const GameGoalTemplate&) const = default;
};

}  // namespace orvane
