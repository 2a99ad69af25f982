#pragma once

#include "features/goals/GoalTemplatePickerModel.h"

namespace orvane {

class PreviewGoalsPageModel;

// The picker over the preview Goals page's lists: a goal is added to its
// list only while a profile is set, its milestones ticked as the page
// judges them.
class PreviewGoalTemplatePickerModel final : public GoalTemplatePickerModel {
public:
    explicit PreviewGoalTemplatePickerModel(PreviewGoalsPageModel& page) : page_(page) {}

    const std::vector<GameGoalTemplate>& goalTemplates() const override;
    Task<std::optional<std::string>> addGoal(GameGoalTemplate goalTemplate) override;
    Published<std::optional<WikiPageRequest>>* wikiPageRequest() override { return &wikiRequest; }
    Signal<>& changed() override { return changed_; }

    Published<std::optional<WikiPageRequest>> wikiRequest;

private:
    PreviewGoalsPageModel& page_;
    Signal<> changed_;
};

}  // namespace orvane
