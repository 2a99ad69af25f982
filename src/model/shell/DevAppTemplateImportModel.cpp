#include "model/shell/DevAppTemplateImportModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppTemplateImportModel::DevAppTemplateImportModel(DevAppModel& model) : model_(model) {
    connections_.push_back(model_.profiles.observe([this](const auto&) { changed_.emit(); }));
}

std::optional<std::string> DevAppTemplateImportModel::activeProfileID() const { return model_.activeProfileID(); }

Instant DevAppTemplateImportModel::now() const { return model_.now(); }

// The model reports a refused write in `companionIssue`; without a store it
// writes nothing and says nothing, so the sheet names the launch problem.
std::optional<std::string> DevAppTemplateImportModel::failureText() const {
    if (!model_.playerDatabase()) {
        return std::string("player.db is unavailable. Resolve the launch issue and retry.");
    }
    return model_.companionIssue().value_or("The template could not be stored.");
}

Task<std::optional<std::string>> DevAppTemplateImportModel::addGoal(PlayerGoal goal) {
    auto add = model_.addGoal(std::move(goal));
    if (co_await add) {
        co_return std::nullopt;
    }
    co_return failureText();
}

Task<std::optional<std::string>> DevAppTemplateImportModel::addRoutine(PlayerRoutine routine) {
    auto add = model_.addRoutine(std::move(routine));
    if (co_await add) {
        co_return std::nullopt;
    }
    co_return failureText();
}

}  // namespace orvane
