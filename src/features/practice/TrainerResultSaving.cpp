/*
 * Files a finished trainer session through the store and reports how it ended. `start` launches a
 * detached coroutine that awaits `save` and then calls back; `save` checks for a database, then
 * for a profile, and only then builds and records the result. Failures travel as text inside the
 * outcome.
 */
#include "features/practice/TrainerResultSaving.h"

#include <utility>

#include "foundation/RandomUuid.h"

namespace orvane {
namespace {

// The arguments are taken by value so they live in the coroutine's frame after `start` has
// returned. `store` is only a reference and must outlive the save.
Task<void> runTrainerResultSave(TrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields,
                                std::weak_ptr<const bool> alive, std::function<void(TrainerSaveOutcome)> done) {
    auto saving = TrainerResultSaving::save(store, std::move(press), std::move(fields));
    auto outcome = co_await saving;
    // The check comes after the await because the trainer may go away while the write runs; the
    // write itself goes ahead either way.
    if (alive.lock() && done) {
        done(std::move(outcome));
    }
}

}  // namespace

std::int64_t TrainerResultSaving::durationMilliseconds(MonotonicInstant startedAt, MonotonicInstant now) {
    return wholeMilliseconds(now - startedAt);
}

std::string TrainerResultSaving::notSavedText(const std::string& reason) { return "Session not saved: " + reason; }

Task<TrainerSaveOutcome> TrainerResultSaving::save(TrainerResultStore& store, TrainerResultPress press,
                                                   TrainerResultFields fields) {
    if (!store.hasPlayerDatabase()) {
        co_return TrainerSaveOutcome{store.playerDatabaseUnavailableText()};
    }
    const auto profileID = store.activeProfileID();
    if (!profileID) {
        co_return TrainerSaveOutcome{std::string(noActiveProfileText)};
    }
    // The id is drawn anew for each call, so saving the same press twice files two separate
    // results.
    SimResult result =
        SimResult::forTrainer(randomUuidText(), *profileID, press.trainer, std::move(fields.mode), fields.seed,
                              press.durationMilliseconds, fields.accuracy, std::move(press.metricsJSON), store.now());
    auto record = store.recordSimResult(std::move(result));
    auto failure = co_await record;
    if (failure) {
        co_return TrainerSaveOutcome{std::move(failure)};
    }
    co_return TrainerSaveOutcome{};
}

}  // namespace orvane

namespace orvane {

void TrainerResultSaving::start(TrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields,
                                std::weak_ptr<const bool> alive, std::function<void(TrainerSaveOutcome)> done) {
    startDetached(runTrainerResultSave(store, std::move(press), std::move(fields), std::move(alive), std::move(done)));
}

}  // namespace orvane
