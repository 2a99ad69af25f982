#pragma once

#include <functional>
#include <string>
#include <vector>

#include "features/goals/GoalPaceState.h"
#include "records/facts/FactSource.h"
#include "records/goals/GameGoalTemplate.h"
#include "records/goals/PlayerGoal.h"

namespace orvane {

class LocalizedFormatter;

// What a goal card shows of one goal, without widgets.
class GoalCardContent {
public:
    // "Skill level", "Boss KC", "Custom milestones".
    static std::string typeLabel(GoalType type);
    // The state's raw value capitalised: "Active", "Paused", …
    static std::string stateLabel(GoalState state);
    // Public for hiscores-measured goals, manual for custom ones.
    static FactSource source(GoalType type);
    // The ETA's month and day come from the formatter's locale and zone.
    static std::string paceLabel(const GoalPaceState& pace, const LocalizedFormatter& formatter);
    // The goal's milestones in stored order; one that carries the id of a
    // template milestone whose requirements hold (and are not manual) shows
    // as done whatever its stored flag. Nothing is written back.
    static std::vector<GoalMilestone> displayedMilestones(
        const PlayerGoal& goal, const std::vector<GameGoalTemplate>& templates,
        const std::function<bool(const GameGoalTemplateMilestone&)>& milestoneIsComplete);
};

}  // namespace orvane
