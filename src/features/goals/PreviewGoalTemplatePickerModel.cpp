/*
 * Turns a chosen template into a custom goal on the preview page, which owns the lists, the
 * profile and the clock that are read here. Without a profile nothing is added and a reason is
 * returned.
 */
#include "features/goals/PreviewGoalTemplatePickerModel.h"

#include "features/goals/GoalTemplatePickerText.h"
#include "features/goals/PreviewGoalsPageModel.h"

namespace orvane {

const std::vector<GameGoalTemplate>& PreviewGoalTemplatePickerModel::goalTemplates() const {
    return page_.goalTemplates();
}

Task<std::optional<std::string>> PreviewGoalTemplatePickerModel::addGoal(GameGoalTemplate goalTemplate) {
    const auto profileID = page_.activeProfileID();
    if (!profileID) {
        co_return page_.companionIssue().value_or(GoalTemplatePickerText::notAdded);
    }
    PlayerGoal goal;
    // Both id and sort come from the list size before the goal is added: with 2 goals present they
    // are "preview-goal-3" and 2.
    goal.id = "preview-goal-" + std::to_string(page_.goals().size() + 1);
    goal.profileID = *profileID;
    goal.type = GoalType::custom;
    goal.title = goalTemplate.name;
    goal.state = GoalState::active;
    goal.sort = static_cast<std::int64_t>(page_.goals().size());
    goal.createdAt = page_.now();
    for (const auto& milestone : goalTemplate.milestones) {
        // The template's milestone id is kept, and isDone is judged once, at the moment of adding.
        goal.milestones.push_back({.id = milestone.id,
                                   .title = milestone.title,
                                   .isDone = page_.milestoneIsComplete(milestone),
                                   .sort = milestone.sort});
    }
    page_.addGoal(std::move(goal));
    co_return std::nullopt;
}

}  // namespace orvane
