#pragma once

#include <string>

#include "records/goals/GameGoalTemplate.h"

namespace orvane {

// The goal-template picker's texts.
class GoalTemplatePickerText {
public:
    static constexpr const char* title = "Add from template";
    static constexpr const char* subtitle =
        "Inferno and Colosseum milestone trees ship first. Auto-checks use facts and snapshots.";
    static constexpr const char* emptyTitle = "No templates in content pack";
    static constexpr const char* emptyMessage = "This content pack has no goal templates.";
    static constexpr const char* issueTitle = "Goal not added";
    // Said when the model gave no reason of its own.
    static constexpr const char* notAdded = "The goal was not added: no profile is active.";

    // "3 milestones"
    static std::string milestonesLine(const GameGoalTemplate& goalTemplate) {
        return std::to_string(goalTemplate.milestones.size()) + " milestones";
    }
    // "Add Inferno goal"
    static std::string addTitle(const GameGoalTemplate& goalTemplate) { return "Add " + goalTemplate.name + " goal"; }
};

}  // namespace orvane
