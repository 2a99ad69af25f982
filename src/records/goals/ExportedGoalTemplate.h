#pragma once

#include <string>
#include <vector>

#include "records/goals/ExportedGoalMilestoneTemplate.h"
#include "records/goals/GoalTarget.h"
#include "records/goals/GoalType.h"

namespace orvane {

// The shape of a goal as a template file carries it: no ids, state or times.
struct ExportedGoalTemplate {
    GoalType type = GoalType::custom;
    std::string title;
    GoalTarget target;
    std::vector<ExportedGoalMilestoneTemplate> milestones;

    friend bool operator==(const ExportedGoalTemplate&, const ExportedGoalTemplate&) = default;
};

}  // namespace orvane
