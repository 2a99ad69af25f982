/*
 * Publishes the active profile's practice results and mistake events, and has the mistake events
 * derived again when their sources change. Database work runs on the worker, and the outcome is
 * published after the await. A saved drill result leads to a reload and a full rebuild through
 * deriveMistakeEvents, whereas deriveAfterTelemetry replaces only the touched attempts in the
 * published list. The runs_ map keeps rebuilds of one profile from overlapping, and most failures
 * end up in simResultsIssue.
 */
#include "model/mistakes/MistakesModel.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

#include "events/AttemptEventParser.h"
#include "foundation/AppLog.h"
#include "features/mistakes/MistakeEventSplice.h"
#include "storage/player/MistakeEventStore.h"

namespace orvane {

namespace {

// The store reads newest first; the published list runs the other way.
std::vector<MistakeEvent> oldestFirst(std::vector<MistakeEvent> events) {
    // The store's limit has already picked the newest events, so only their order changes here: 5,
    // 4, 3 becomes 3, 4, 5.
    std::reverse(events.begin(), events.end());
    return events;
}

}  // namespace

// A null derivation is accepted: usableKinds then returns nothing and no rebuild starts.
MistakesModel::MistakesModel(ModelContext& context, const ProfilesModel& profiles,
                             const Published<std::vector<MistakeKindDef>>& kinds,
                             std::shared_ptr<const MistakeDerivation> derivation)
    : context_(context), profiles_(profiles), kinds_(kinds), derivation_(std::move(derivation)) {}

// Nullopt means that deriving is impossible, so a returned list is never empty. It is a copy,
// which the worker can use while the published kinds change.
std::optional<std::vector<MistakeKindDef>> MistakesModel::usableKinds() const {
    const auto& database = context_.playerDatabase;
    if (!database || !derivation_ || !database->mistakeEventStore() || kinds_().empty()) {
        return std::nullopt;
    }
    return kinds_();
}

Task<void> MistakesModel::loadSimResults() {
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    // Both lists are emptied, so nothing from an earlier profile stays on show.
    if (!database || !profileID) {
        simResults.set({});
        mistakeEvents.set({});
        co_return;
    }
    std::optional<std::string> failure;
    try {
        auto read = context_.onWorker([database, id = *profileID] {
            return database->fetchSimResults(id, std::optional<std::string>(), simResultListLimit);
        });
        auto results = co_await read;
        simResults.set(std::move(results));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Both lists keep their former content, and the mistake events are not tried.
    if (failure) {
        simResultsIssue.set(std::move(failure));
        co_return;
    }
    // Through the store's capability: a store keeping no mistake events
    // leaves the list as it is.
    if (database->mistakeEventStore()) {
        std::vector<MistakeEvent> events;
        try {
            auto read = context_.onWorker([database, id = *profileID] {
                return oldestFirst(database->mistakeEventStore()->fetchMistakeEvents(id, std::nullopt,
                                                                                    mistakeEventListLimit));
            });
            events = co_await read;
        } catch (const std::exception& error) {
            // Shown as no mistakes; the practice results above still stand.
            AppLog::warning("Practice", std::string("Mistake events unreadable: ") + error.what());
            events.clear();
        }
        mistakeEvents.set(std::move(events));
    }
    // Reached once the results have been read, even if the mistake events could not be, so an
    // older issue is cleared by that alone.
    simResultsIssue.setIfChanged(std::nullopt);
}

Task<void> MistakesModel::loadMistakeEvents() {
    const auto database = context_.playerDatabase;
    const auto profileID = profiles_.activeProfileID();
    if (!database || !database->mistakeEventStore() || !profileID) {
        mistakeEvents.set({});
        co_return;
    }
    std::optional<std::string> failure;
    try {
        auto read = context_.onWorker([database, id = *profileID] {
            // Unlike loadSimResults, this asks for the largest possible number of events, in
            // effect the whole list.
            return oldestFirst(database->mistakeEventStore()->fetchMistakeEvents(
                id, std::nullopt, std::numeric_limits<std::int64_t>::max()));
        });
        auto events = co_await read;
        mistakeEvents.set(std::move(events));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        simResultsIssue.set(std::move(failure));
    }
}

Task<bool> MistakesModel::recordDrillSimResult(SimResult result) {
    const auto database = context_.playerDatabase;
    if (!database) {
        simResultsIssue.set(context_.playerDatabaseUnavailableText());
        co_return false;
    }
    std::optional<std::string> failure;
    try {
        // Published below, so the store-change pass may skip it.
        auto save = context_.onWorker([database, ledger = context_.ownWrites, result] {
            return ModelContext::asOwnWrite(*ledger, *database, [&] { return database->saveSimResult(result); });
        });
        co_await save;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        simResultsIssue.set(std::move(failure));
        co_return false;
    }
    // The order matters: a successful load clears the issue, so a failure of the derivation after
    // it stays visible. The answer is true in either case, because the result itself has been
    // saved.
    co_await loadSimResults();
    co_await deriveMistakeEvents(result.profileID());
    co_return true;
}

// Nullopt comes back when deriving is impossible, when a run for this profile is already under
// way, or when the last run failed. A call without a profile ID has its own entry in runs_ and
// passes the missing ID on to the store.
Task<std::optional<MistakeBackfillSummary>> MistakesModel::deriveMistakeEvents(std::optional<std::string> profileID) {
    auto kinds = usableKinds();
    if (!kinds) {
        co_return std::nullopt;
    }
    // One run per profile at a time: whatever asks meanwhile is answered by a
    // single follow-up run, so a burst of store changes ends in two at most.
    if (runs_[profileID].running) {
        // A flag, not a count: five requests during one run still lead to a single follow-up.
        runs_[profileID].again = true;
        co_return std::nullopt;
    }
    runs_[profileID].running = true;
    std::optional<MistakeBackfillSummary> summary;
    do {
        // Cleared before the await, so that a request arriving during this run is seen by the loop
        // condition. Clearing it afterwards would lose that request.
        runs_[profileID].again = false;
        ++rebuildRuns_;
        const auto database = context_.playerDatabase;
        std::optional<std::string> failure;
        try {
            // The model publishes the events itself, so the rebuild's own
            // write does not send the store-change pass round again.
            auto rebuild = context_.onWorker([database, derivation = derivation_, ledger = context_.ownWrites,
                                              profileID, kinds = std::move(*kinds)] {
                return ModelContext::asOwnWrite(*ledger, *database, [&] {
                    return database->mistakeEventStore()->rebuildMistakeEvents(profileID, kinds, *derivation);
                });
            });
            summary = co_await rebuild;
        } catch (const std::exception& error) {
            failure = error.what();
            // Drops the summary of an earlier pass, so a failed follow-up is not answered with old
            // figures.
            summary.reset();
        }
        if (failure) {
            simResultsIssue.set(std::move(failure));
        }
        // The kinds were moved into the worker task, so they must be fetched again. A follow-up
        // thus uses the current kinds, and the loop ends if deriving has become impossible.
        kinds = usableKinds();
    } while (runs_[profileID].again && kinds);
    // Erased before the reload is awaited. Otherwise a request arriving during the reload would
    // only set a flag that no loop reads any more.
    runs_.erase(profileID);
    co_await reloadEventsIfActive(profileID);
    co_return summary;
}

// Bundles a copy of the kinds with the shared derivation, so that the holder can derive without
// coming back to this model.
std::optional<MistakesModel::PostRederivation> MistakesModel::rederivationForPosts() const {
    auto kinds = usableKinds();
    if (!kinds) {
        return std::nullopt;
    }
    return PostRederivation{std::move(*kinds), derivation_};
}

// The answer has three forms: the IDs of the touched attempts, an empty list when nothing was
// touched, and nullopt when that cannot be told because there is no store or a step failed.
Task<std::optional<std::vector<std::string>>> MistakesModel::deriveAfterTelemetry(
    std::vector<RawPlayerEvent> events, std::optional<RederivedInCommit> rederived) {
    std::vector<std::string> telemetryIDs;
    bool ofActive = false;
    const auto active = profiles_.activeProfileID();
    for (const auto& event : events) {
        if (!event.profileID) {
            continue;
        }
        // Events that do not parse as an attempt signal are passed over.
        if (const auto signal = AttemptEventParser::parse(event.payloadJSON, event.receivedAt)) {
            telemetryIDs.push_back(signal->eventID);
            // The event's profile ID is known to be set here, so with no active profile the
            // comparison is false.
            ofActive = ofActive || event.profileID == active;
        }
    }
    const auto database = context_.playerDatabase;
    if (telemetryIDs.empty()) {
        co_return std::vector<std::string>{};
    }
    if (!database || !database->mistakeEventStore()) {
        co_return std::nullopt;
    }
    struct Derived {
        std::vector<std::string> attemptIDs;
        // The touched attempts' events as they now stand, when re-derived.
        std::optional<std::vector<MistakeEvent>> events;
    };
    // A derivation in the commit that succeeded without touching an attempt needs no trip to the
    // worker.
    if (rederived && !rederived->failure && rederived->attemptIDs.empty()) {
        co_return std::vector<std::string>{};
    }
    Derived derived;
    // A failure in the commit skips the worker and goes straight to the failure branch below.
    std::optional<std::string> failure = rederived ? rederived->failure : std::nullopt;
    if (!failure) {
        try {
            // Without a derivation in the post's commit (no usable kinds)
            // the attempts are only looked up, so their trends still refresh.
            auto derive = context_.onWorker([database, ids = std::move(telemetryIDs), ofActive,
                                             done = std::move(rederived)] {
                auto* store = database->mistakeEventStore();
                Derived result;
                result.attemptIDs = done ? done->attemptIDs : store->attemptIDsForTelemetryEvents(ids);
                // Events are fetched only when the active profile is concerned; otherwise the
                // field stays nullopt and the published list is left alone. An empty vector is
                // different: it still reaches replaceAttempts together with the attempt IDs.
                if (ofActive && !result.attemptIDs.empty()) {
                    std::vector<MistakeEvent> touched;
                    for (const auto& attemptID : result.attemptIDs) {
                        auto events = store->fetchMistakeEventsForAttempt(attemptID);
                        touched.insert(touched.end(), std::make_move_iterator(events.begin()),
                                       std::make_move_iterator(events.end()));
                    }
                    result.events = std::move(touched);
                }
                return result;
            });
            derived = co_await derive;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // Handled outside the catch block because C++ does not allow co_await inside a handler.
    if (failure) {
        simResultsIssue.set(std::move(failure));
        // What the store holds now is unknown: read the whole list again.
        if (ofActive) {
            co_await loadMistakeEvents();
        }
        co_return std::nullopt;
    }
    // The active profile may have changed during the await, and these events must not be spliced
    // into another profile's list.
    if (derived.events && profiles_.activeProfileID() == active) {
        // In place: the rest of a long list is neither read again nor copied.
        mistakeEvents.update([&](std::vector<MistakeEvent>& events) {
            MistakeEventSplice::replaceAttempts(events, derived.attemptIDs, std::move(*derived.events));
        });
    }
    // Moved out only now, since the splice above still reads the IDs.
    co_return std::move(derived.attemptIDs);
}

// A missing ID counts as concerning the active profile, so it reloads as well.
Task<void> MistakesModel::reloadEventsIfActive(std::optional<std::string> profileID) {
    if (!profileID || *profileID == profiles_.activeProfileID()) {
        co_await loadMistakeEvents();
    }
}

}  // namespace orvane
