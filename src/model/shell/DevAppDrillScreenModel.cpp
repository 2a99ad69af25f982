#include "model/shell/DevAppDrillScreenModel.h"

#include <memory>
#include <utility>

#include "model/DevAppModel.h"

namespace orvane {

DevAppDrillScreenModel::DevAppDrillScreenModel(DevAppModel& model)
    : model_(model),
      modelChanged_(model.objectWillChange.connect([this] { changed_.emit(); })),
      presetsChanged_(model.dpsCalculatorModel.presets.observe([this](const auto&) { changed_.emit(); })),
      // A drill opened at launch is shown before the pack's items (its supply icons) are read.
      itemsChanged_(model.items.observe([this](const auto&) { changed_.emit(); })),
      // The combat stats are read when the screen first asks for them.
      itemStatsChanged_(model.itemStats.observe([this](const auto&) { changed_.emit(); })) {}

std::optional<std::string> DevAppDrillScreenModel::activeProfileID() const { return model_.activeProfileID(); }

std::vector<GameItem> DevAppDrillScreenModel::items() const { return model_.items.get(); }

std::vector<GameItemStats> DevAppDrillScreenModel::itemStats() const {
    model_.requestCombatStats();
    return model_.itemStats.get();
}

std::vector<DpsLoadoutPreset> DevAppDrillScreenModel::presets() const {
    return model_.dpsCalculatorModel.presets.get();
}

Task<void> DevAppDrillScreenModel::reloadPresets(std::optional<std::string> profileID) {
    return model_.dpsCalculatorModel.reloadPresets(std::move(profileID));
}

Task<std::optional<std::string>> DevAppDrillScreenModel::saveDrillAndReview(SimResult result) {
    // A refused write lands in the practice-results issue, which the review's
    // reload of the results may clear again before the save answers: keep the
    // first one published meanwhile.
    auto reason = std::make_shared<std::optional<std::string>>();
    const auto watch = model_.simResultsIssue.observe([reason](const std::optional<std::string>& issue) {
        if (issue && !*reason) {
            *reason = issue;
        }
    });
    auto save = model_.saveDrillAndReview(std::move(result));
    if (co_await save) {
        co_return std::nullopt;
    }
    co_return reason->value_or(model_.simResultsIssue().value_or(model_.playerDatabaseUnavailableText()));
}

}  // namespace orvane
