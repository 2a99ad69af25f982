/*
 * Tells whether a goal's completion is recent enough to celebrate.
 */
#include "features/goals/GoalCelebration.h"

namespace orvane {

bool GoalCelebration::isVisible(const PlayerGoal& goal, Instant now) {
    if (goal.state != GoalState::completed || !goal.completedAt) {
        return false;
    }
    const auto since = now - *goal.completedAt;
    // A completion time after now is not visible, and at exactly 172,800 seconds the celebration
    // has ended.
    return since >= std::chrono::seconds::zero() && since < visibilityDuration;
}

}  // namespace orvane
