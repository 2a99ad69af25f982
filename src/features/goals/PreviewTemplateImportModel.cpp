/*
 * Passes an imported goal or routine to its sink when one is set, else appends it to the list
 * here, and completes with no reason in both cases.
 */
#include "features/goals/PreviewTemplateImportModel.h"

namespace orvane {

Task<std::optional<std::string>> PreviewTemplateImportModel::addGoal(PlayerGoal goal) {
    if (goalSink) {
        goalSink(std::move(goal));
    } else {
        goals.push_back(std::move(goal));
    }
    co_return std::nullopt;
}

Task<std::optional<std::string>> PreviewTemplateImportModel::addRoutine(PlayerRoutine routine) {
    if (routineSink) {
        routineSink(std::move(routine));
    } else {
        routines.push_back(std::move(routine));
    }
    co_return std::nullopt;
}

}  // namespace orvane
