/*
 * Serves the Goals page from public lists that the owner fills by hand. Pace and confidence go
 * through one judge, built on first use and kept until publish() drops it, so a change to the
 * snapshots, events, bosses or XP table needs a publish() to count. Adding a goal or toggling a
 * milestone announces the change but keeps the judge.
 */
#include "features/goals/PreviewGoalsPageModel.h"

#include <algorithm>

#include "features/goals/GoalCardJudge.h"

namespace orvane {

PreviewGoalsPageModel::PreviewGoalsPageModel() {
    // Routes imported goals into this page's own list. The sink captures this, so it must not be
    // called once the page model is gone.
    imports.goalSink = [this](PlayerGoal goal) { addGoal(std::move(goal)); };
}

const GoalCardJudge& PreviewGoalsPageModel::judge() const {
    if (!judge_) {
        judge_ = std::make_unique<GoalCardJudge>(snapshots, events, bossList, xp, LocalCalendar("UTC"));
    }
    return *judge_;
}

GoalPaceState PreviewGoalsPageModel::pace(const PlayerGoal& goal, Instant now) const { return judge().pace(goal, now); }

std::optional<ProgressConfidenceAssessment> PreviewGoalsPageModel::progressConfidence(const PlayerGoal& goal,
                                                                                      Instant now) const {
    return judge().confidence(goal, now);
}

bool PreviewGoalsPageModel::milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const {
    return std::find(metMilestoneIDs.begin(), metMilestoneIDs.end(), milestone.id) != metMilestoneIDs.end();
}

void PreviewGoalsPageModel::addGoal(PlayerGoal goal) {
    goalList.push_back(std::move(goal));
    changed_.emit();
}

void PreviewGoalsPageModel::toggleMilestone(const std::string& goalID, const std::string& milestoneID) {
    // The call is recorded even when no goal or milestone matches.
    toggles.emplace_back(goalID, milestoneID);
    for (auto& goal : goalList) {
        if (goal.id != goalID) {
            continue;
        }
        for (auto& milestone : goal.milestones) {
            if (milestone.id == milestoneID) {
                milestone.isDone = !milestone.isDone;
            }
        }
    }
    changed_.emit();
}

void PreviewGoalsPageModel::publish() {
    // The judge is dropped and the profile and clock are copied before anything is announced, so
    // listeners that read back at once get the new state.
    judge_.reset();
    notes.profileID = profileID;
    notes.clockNow = clockNow;
    imports.profileID = profileID;
    imports.clockNow = clockNow;
    imports.announceProfileChange();
    changed_.emit();
}

}  // namespace orvane
