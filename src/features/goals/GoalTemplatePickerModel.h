#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/goals/GameGoalTemplate.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// What the goal-template picker reads and asks of the application model.
// Main thread only; the operation never throws.
class GoalTemplatePickerModel {
public:
    virtual ~GoalTemplatePickerModel() = default;

    virtual const std::vector<GameGoalTemplate>& goalTemplates() const = 0;
    // Adds a custom goal made from the template. None once the goal list
    // holds it; otherwise the reason to show (the model's own text).
    virtual Task<std::optional<std::string>> addGoal(GameGoalTemplate goalTemplate) = 0;
    // Where the wiki buttons put their page; none hides them.
    virtual Published<std::optional<WikiPageRequest>>* wikiPageRequest() { return nullptr; }
    // Announced after the templates changed.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
