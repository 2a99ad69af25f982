/*
 * Collects what one goal card displays into a value that can be compared with another. The page
 * model supplies progress, pace and confidence, and GoalCardContent words them and merges the
 * milestones.
 */
#include "features/goals/GoalCardFace.h"

#include <algorithm>

#include "features/goals/GoalCardContent.h"
#include "features/goals/GoalProgressCalculator.h"
#include "features/goals/GoalsPageModel.h"

namespace orvane {

GoalCardFace GoalCardFace::of(const GoalsPageModel& model, const PlayerGoal& goal, const LocalizedFormatter& formatter,
                              Instant now) {
    GoalCardFace face;
    face.title = goal.title;
    face.typeLabel = GoalCardContent::typeLabel(goal.type);
    face.stateLabel = GoalCardContent::stateLabel(goal.state);
    face.completed = goal.state == GoalState::completed;
    const GoalProgress progress =
        GoalProgressCalculator::progress(goal, model.currentSnapshot(), model.xpTable(), model.syncedFacts());
    face.fraction = progress.fraction;
    face.detail = progress.detail;
    // Custom goals get their fixed source by type; for the others the calculation decides, since a
    // synced value may have beaten the hiscores.
    face.source = goal.type == GoalType::custom ? GoalCardContent::source(goal.type) : progress.source;
    if (goal.type != GoalType::custom) {
        face.pace = GoalCardContent::paceLabel(model.pace(goal, now), formatter);
    }
    face.confidence = model.progressConfidence(goal, now);
    face.milestones = GoalCardContent::displayedMilestones(
        goal, model.goalTemplates(),
        [&model](const GameGoalTemplateMilestone& milestone) { return model.milestoneIsComplete(milestone); });
    return face;
}

// For pace and confidence only presence counts, not content. Milestones are compared by id and
// title in order: a changed done flag keeps the shape, while an added, removed, renamed or moved
// milestone breaks it.
bool GoalCardFace::hasShapeOf(const GoalCardFace& other) const {
    const auto sameRow = [](const GoalMilestone& a, const GoalMilestone& b) {
        return a.id == b.id && a.title == b.title;
    };
    // Both ends are passed to std::equal, so lists of different length compare unequal instead of
    // being read past the end.
    return completed == other.completed && source == other.source && pace.has_value() == other.pace.has_value() &&
           confidence.has_value() == other.confidence.has_value() &&
           std::equal(milestones.begin(), milestones.end(), other.milestones.begin(), other.milestones.end(), sameRow);
}

}  // namespace orvane
