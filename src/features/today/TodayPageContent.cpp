/*
 * Chooses the name the page shows and picks out the goals to celebrate. Which profile is active,
 * how its name reads and when a celebration is visible are left to the goal and profile helpers,
 * so those rules must be changed there.
 */
#include "features/today/TodayPageContent.h"

#include "features/goals/GoalCelebration.h"
#include "features/shell/ProfileDisplayName.h"

namespace orvane {

std::string TodayPageContent::profileName(const std::vector<PlayerProfile>& profiles, const std::string& modelRSN) {
    if (const auto active = ProfileDisplayName::activeProfile(profiles)) {
        return ProfileDisplayName::of(*active);
    }
    return modelRSN;
}

std::vector<PlayerGoal> TodayPageContent::celebratedGoals(const std::vector<PlayerGoal>& goals, Instant now) {
    std::vector<PlayerGoal> celebrated;
    for (const auto& goal : goals) {
        if (GoalCelebration::isVisible(goal, now)) {
            celebrated.push_back(goal);
        }
    }
    return celebrated;
}

}  // namespace orvane
