/*
 * Adapts the attempts tool's interface to the application model. Reads are forwarded on every
 * call, with nothing cached here. The two loads hand the trends model the player database, wait
 * for it, then emit objectWillChange, the same signal changed() gives out, so the tool's listeners
 * hear of a finished load. Accepting a suggestion and saving a manual attempt return the
 * application model's own task and add no announcement.
 */
#include "model/shell/DevAppAttemptsToolModel.h"

#include "features/tools/ToolsSectionChoice.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppAttemptsToolModel::DevAppAttemptsToolModel(DevAppModel& model, UserDefaults* defaults)
    : model_(model), defaults_(defaults) {}

AttemptTrendsModel& DevAppAttemptsToolModel::trends() { return model_.attemptTrendsModel(); }

std::optional<std::string> DevAppAttemptsToolModel::activeProfileID() const { return model_.activeProfileID(); }

std::string DevAppAttemptsToolModel::rsn() const { return model_.rsn(); }

// The practice hub's scenarios, so the attempts tool offers what the hub opens.
std::vector<DrillScenarioDefinition> DevAppAttemptsToolModel::drillScenarios() const {
    return model_.practiceTrainersModel().scenarios();
}

Instant DevAppAttemptsToolModel::now() const { return model_.now(); }

Task<void> DevAppAttemptsToolModel::loadTrends(std::optional<std::string> encounterSlug) {
    auto load = model_.attemptTrendsModel().load(std::move(encounterSlug), model_.playerDatabase(),
                                                 model_.activeProfileID(), model_.mistakeKinds());
    co_await load;
    // Emitted after the await, so a listener that reads trends() again finds the load finished
    // rather than still pending.
    model_.objectWillChange.emit();
}

Task<void> DevAppAttemptsToolModel::loadAttemptDetail(std::string id) {
    auto load = model_.attemptTrendsModel().loadAttemptDetail(std::move(id), model_.playerDatabase());
    co_await load;
    model_.objectWillChange.emit();
}

Task<std::optional<CombatAttempt>> DevAppAttemptsToolModel::acceptDeathAttemptSuggestion(
    DeathAttemptSuggestion suggestion, std::optional<std::string> reloadEncounterSlug) {
    return model_.acceptDeathAttemptSuggestion(std::move(suggestion), std::move(reloadEncounterSlug));
}

Task<ManualAttemptSaveResult> DevAppAttemptsToolModel::saveManualAttempt(
    ManualAttemptEntry entry, std::optional<std::string> reloadEncounterSlug) {
    return model_.saveManualAttempt(std::move(entry), std::move(reloadEncounterSlug));
}

void DevAppAttemptsToolModel::showPracticeTool() {
    // The pointer given at construction wins. Null falls back to the application model's defaults,
    // and when that is null too the section stays as it was.
    UserDefaults* defaults = defaults_ != nullptr ? defaults_ : model_.userDefaults().get();
    if (defaults != nullptr) {
        ToolsSectionChoice::choose(*defaults, ToolsSection::practice);
    }
}

Signal<>& DevAppAttemptsToolModel::changed() { return model_.objectWillChange; }

}  // namespace orvane
