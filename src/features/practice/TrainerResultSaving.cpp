#include "features/practice/TrainerResultSaving.h"

#include <exception>
#include <utility>

#include "foundation/RandomUuid.h"

namespace orvane {
namespace {

Task<void> runTrainerResultSave(TrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields,
                                std::weak_ptr<const bool> alive, std::function<void(TrainerSaveOutcome)> done) {
    auto saving = TrainerResultSaving::save(store, std::move(press), std::move(fields));
    auto outcome = co_await saving;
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
    SimResult result =
        SimResult::forTrainer(randomUuidText(), *profileID, press.trainer, std::move(fields.mode), fields.seed,
                              press.durationMilliseconds, fields.accuracy, std::move(press.metricsJSON), store.now());
    std::optional<std::string> failure;
    try {
        auto saving = store.saveSimResult(std::move(result));
        co_await saving;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        store.setSimResultsIssue(*failure);
        co_return TrainerSaveOutcome{std::move(failure)};
    }
    auto reload = store.loadSimResults();
    co_await reload;
    auto derive = store.deriveMistakeEvents(*profileID);
    co_await derive;
    co_return TrainerSaveOutcome{};
}

}  // namespace orvane

namespace orvane {

void TrainerResultSaving::start(TrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields,
                                std::weak_ptr<const bool> alive, std::function<void(TrainerSaveOutcome)> done) {
    startDetached(runTrainerResultSave(store, std::move(press), std::move(fields), std::move(alive), std::move(done)));
}

}  // namespace orvane
