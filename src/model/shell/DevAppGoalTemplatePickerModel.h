/*
 * Declares the goal-template picker's adapter, whose own signal fires when the application model's
 * template list changes.
 */
#pragma once

#include <vector>

#include "features/goals/GoalTemplatePickerModel.h"

namespace orvane {

class DevAppModel;

// The goal-template picker's view of the application model.
class DevAppGoalTemplatePickerModel final : public GoalTemplatePickerModel {
public:
    explicit DevAppGoalTemplatePickerModel(DevAppModel& model);

    const std::vector<GameGoalTemplate>& goalTemplates() const override;
    // Answers null when the goal was added, otherwise the reason.
    Task<std::optional<std::string>> addGoal(GameGoalTemplate goalTemplate) override;
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override;
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    Signal<> changed_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
