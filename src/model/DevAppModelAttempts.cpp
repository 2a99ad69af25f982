/*
 * Reloads the active profile's attempt trends and stores new attempts, either accepted from a
 * death suggestion or entered manually. Both saves insert on the worker first and reload the
 * trends only once the insert has returned. If the insert throws, the loaded trends stay as they
 * are and the exception text becomes the attempts issue.
 */
#include <exception>

#include "foundation/RandomUuid.h"
#include "model/DevAppModel.h"

namespace orvane {

Task<void> DevAppModel::reloadAttemptTrends() {
    auto load = attemptTrends_.load(std::nullopt, context_.playerDatabase, activeProfileID(), mistakeKinds());
    co_await load;
}

Task<std::optional<CombatAttempt>> DevAppModel::acceptDeathAttemptSuggestion(
    DeathAttemptSuggestion suggestion, std::optional<std::string> reloadEncounterSlug) {
    // Copied before the first suspension, so the insert and the reload use the same store and
    // profile even if the active one changes meanwhile.
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        context_.objectWillChange.emit();
        co_return std::nullopt;
    }
    std::optional<CombatAttempt> inserted;
    std::optional<std::string> failure;
    try {
        auto insert = context_.onWorker([database, id = *profileID, suggestion] {
            return database->insertInferredAttemptFromDeath(id, suggestion.deathEventID, suggestion.encounterSlug,
                                                            suggestion.occurredAt);
        });
        inserted = co_await insert;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        attemptTrends_.attemptsIssue.setIfChanged(std::move(failure));
        context_.objectWillChange.emit();
        co_return std::nullopt;
    }
    // Reuses the kinds of the last load, whereas reloadAttemptTrends passes the current
    // mistakeKinds().
    auto reload =
        attemptTrends_.load(std::move(reloadEncounterSlug), database, profileID, attemptTrends_.loadedKinds());
    co_await reload;
    context_.objectWillChange.emit();
    co_return inserted;
}

// A default result means nothing was tried, one with only the text means the insert threw, and one
// with the attempt means it was stored.
Task<ManualAttemptSaveResult> DevAppModel::saveManualAttempt(ManualAttemptEntry entry,
                                                             std::optional<std::string> reloadEncounterSlug) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        // Nothing reached the store; an older load's issue says nothing about this save.
        context_.objectWillChange.emit();
        co_return ManualAttemptSaveResult{};
    }
    std::optional<CombatAttempt> inserted;
    std::optional<std::string> failure;
    try {
        // The start time is read here, before the job is handed over, so a wait for the worker
        // does not shift it.
        auto insert = context_.onWorker([database, id = *profileID, entry, startedAt = now()] {
            return database->insertManualAttempt(id, entry.encounterSlug, entry.outcome, entry.deepestWave,
                                                 entry.durationSeconds, entry.notes, startedAt, randomUuidText());
        });
        inserted = co_await insert;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        // Copied, not moved, because the result below carries the same text.
        attemptTrends_.attemptsIssue.setIfChanged(failure);
        context_.objectWillChange.emit();
        co_return ManualAttemptSaveResult{std::nullopt, failure};
    }
    auto reload =
        attemptTrends_.load(std::move(reloadEncounterSlug), database, profileID, attemptTrends_.loadedKinds());
    co_await reload;
    context_.objectWillChange.emit();
    co_return ManualAttemptSaveResult{std::move(inserted), std::nullopt};
}

}  // namespace orvane
