/*
 * Shows the application model's goal templates to the picker and turns adding one into a clear
 * answer: null for success, otherwise a text to show. Since the add returns no result, addGoal
 * compares the goal list before and after it.
 */
#include "model/shell/DevAppGoalTemplatePickerModel.h"

#include <set>

#include "features/goals/GoalTemplatePickerText.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppGoalTemplatePickerModel::DevAppGoalTemplatePickerModel(DevAppModel& model) : model_(model) {
    connections_.push_back(model_.goalTemplates.observe([this](const auto&) { changed_.emit(); }));
}

const std::vector<GameGoalTemplate>& DevAppGoalTemplatePickerModel::goalTemplates() const {
    return model_.goalTemplates();
}

Task<std::optional<std::string>> DevAppGoalTemplatePickerModel::addGoal(GameGoalTemplate goalTemplate) {
    // The model answers nothing, so the goal list tells whether the goal landed.
    std::set<std::string> before;
    for (const auto& goal : model_.goals()) {
        before.insert(goal.id);
    }
    // Copied first, because the template is moved into the add below.
    const std::string name = goalTemplate.name;
    auto add = model_.addGoal(std::move(goalTemplate));
    co_await add;
    for (const auto& goal : model_.goals()) {
        // With goals a and b before and a, b and c after, only c is tested, so an older goal with
        // the same title does not pass for success.
        if (!before.contains(goal.id) && goal.title == name && goal.type == GoalType::custom) {
            co_return std::nullopt;
        }
    }
    co_return model_.companionIssue().value_or(GoalTemplatePickerText::notAdded);
}

Published<std::optional<WikiPageRequest>>* DevAppGoalTemplatePickerModel::wikiPageRequest() {
    return &model_.wikiPageRequest;
}

}  // namespace orvane
