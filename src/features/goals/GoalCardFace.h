#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/facts/FactSource.h"
#include "records/goals/GoalMilestone.h"
#include "records/goals/PlayerGoal.h"
#include "records/goals/ProgressConfidenceAssessment.h"

namespace orvane {

class GoalsPageModel;
class LocalizedFormatter;

// Everything one goal card shows, computed without widgets, so a page draw
// can tell which cards changed and update only those.
struct GoalCardFace {
    std::string title;
    std::string typeLabel;
    std::string stateLabel;
    bool completed = false;
    double fraction = 0;
    std::string detail;
    FactSource source = FactSource::manual;
    // Absent for custom goals.
    std::optional<std::string> pace;
    std::optional<ProgressConfidenceAssessment> confidence;
    std::vector<GoalMilestone> milestones;

    static GoalCardFace of(const GoalsPageModel& model, const PlayerGoal& goal, const LocalizedFormatter& formatter,
                           Instant now);

    // Same widgets, other texts: a card of one shape is updated in place.
    bool hasShapeOf(const GoalCardFace& other) const;

    bool operator==(const GoalCardFace&) const = default;
};

}  // namespace orvane
