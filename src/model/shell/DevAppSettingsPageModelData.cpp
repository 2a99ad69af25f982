/*
 * Forwards the settings page's diagnostics, unknown-RSN, backup, export and import requests to the
 * application model. Published getters return the model's own objects, so the page observes the
 * same values the model changes. Longer operations are coroutines passed to startDetached: the
 * caller does not await them, and the two helpers here deliver their outcome to a `finished`
 * callback. playerDatabase() may be null, and the export and backup methods check for that before
 * going on.
 */
#include <exception>

#include "model/DevAppModel.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

namespace {

// The callback is taken by value because the coroutine frame can outlive the call that started it;
// the model is only referenced and must still exist when the coroutine resumes.
Task<void> rebuildMistakesThen(DevAppModel& model, std::function<void(MistakeRebuildOutcome)> finished) {
    MistakeRebuildOutcome outcome;
    // This and hasStore are read before the suspension, so they describe the state in which the
    // rebuild was started.
    outcome.kindsLoaded = !model.mistakeKinds().empty();
    const bool hasStore = model.playerDatabase() != nullptr;
    outcome.summary = co_await model.deriveMistakeEvents(std::nullopt);
    if (!outcome.summary) {
        // Say why rather than blame a missing taxonomy for every empty answer.
        outcome.failure = hasStore ? model.simResultsIssue() : model.playerDatabaseUnavailableText();
    }
    finished(std::move(outcome));
}

Task<void> commitImportThen(DevAppModel& model, std::vector<PlayerImportPlan> plans,
                            std::function<void(SettingsPageModel::ImportOutcome)> finished) {
    SettingsPageModel::ImportOutcome outcome;
    // Only the import is inside the try block, so an exception thrown by `finished` is not
    // reported as a failed import.
    try {
        outcome.statusText = co_await model.commitImport(std::move(plans));
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    finished(std::move(outcome));
}

}  // namespace

Published<DiagnosticsSnapshot>& DevAppSettingsPageModel::diagnosticsSnapshot() { return model_.diagnosticsSnapshot; }
Published<std::vector<RawPlayerEvent>>& DevAppSettingsPageModel::recentEvents() { return model_.recentEvents; }
Published<std::vector<UnmatchedRSNSummary>>& DevAppSettingsPageModel::recentUnknownRSNs() {
    return model_.recentUnknownRSNs;
}

void DevAppSettingsPageModel::rebuildMistakeEvents(std::function<void(MistakeRebuildOutcome)> finished) {
    startDetached(rebuildMistakesThen(model_, std::move(finished)));
}

std::string DevAppSettingsPageModel::makeDebugReport(bool includeRSN) {
    // Of the report the model builds, the page receives just the text.
    return model_.makeDebugReport(includeRSN).text;
}

void DevAppSettingsPageModel::createProfileForUnknownRSN(const std::string& rsn) {
    startDetached(model_.createProfileForUnknownRSN(rsn));
}

void DevAppSettingsPageModel::ignoreUnknownRSN(const std::string& rsn) { startDetached(model_.ignoreUnknownRSN(rsn)); }

Published<std::optional<Instant>>& DevAppSettingsPageModel::lastBackupDate() { return model_.lastBackupDate; }

Instant DevAppSettingsPageModel::now() const { return model_.now(); }

std::string DevAppSettingsPageModel::exportData(Instant now) {
    if (!model_.playerDatabase()) {
        throw PlayerDatabaseError::applicationDataDirectoryUnavailable();
    }
    return model_.exportData(now);
}

void DevAppSettingsPageModel::runInBackground(std::function<void()> work, std::function<void()> done) {
    model_.runInBackground(std::move(work), std::move(done));
}

std::function<std::string(Instant)> DevAppSettingsPageModel::exportEncoder() {
    if (!model_.playerDatabase()) {
        // The throw is deferred to the call: asking for the encoder succeeds and the error
        // surfaces wherever the encoding runs, unlike exportData, which throws at once.
        return [](Instant) -> std::string { throw PlayerDatabaseError::applicationDataDirectoryUnavailable(); };
    }
    return model_.exportEncoder();
}

std::optional<std::filesystem::path> DevAppSettingsPageModel::backupDirectory() const {
    if (!model_.playerDatabase()) {
        return std::nullopt;
    }
    return model_.playerDatabase()->backupDirectory();
}

void DevAppSettingsPageModel::commitImport(std::vector<PlayerImportPlan> plans,
                                           std::function<void(ImportOutcome)> finished) {
    startDetached(commitImportThen(model_, std::move(plans), std::move(finished)));
}

}  // namespace orvane
