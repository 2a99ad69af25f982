/*
 * Looks up the hiscores of the profile's player name, saves the result as a snapshot and publishes
 * the refreshed lists. A fetch passes its checks first, then sends the network and snapshot work
 * to the worker and publishes between the steps. Failures inside the try block are only recorded
 * there and handled after it, since a catch handler cannot co_await. The last request time and the
 * cool-down outlive a fetch and decide whether the next manual one is refused.
 */
#include "model/hiscores/HiscoresModel.h"

#include <exception>
#include <vector>

#include "features/hiscores/HeldSnapshotList.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

void HiscoresModel::setIssue(std::optional<std::string> text, Instant attemptedAt, std::optional<std::string> reason,
                             std::optional<Instant> retryAt) {
    if (text) {
        // Without a separate reason the notice repeats the issue text.
        fetchNotice.set(HiscoresFetchNotice{reason.value_or(*text), attemptedAt, retryAt});
    } else {
        fetchNotice.set(std::nullopt);
    }
    // Moved last, because the notice above still reads the text.
    fetchIssue.set(std::move(text));
}

void HiscoresModel::handleError(const HiscoresClientError& error, Instant requestedAt) {
    // An error that brings no cool-down of its own leaves an earlier one in force.
    if (const auto until = HiscoresRefreshPolicy::serverCooldownUntil(error, requestedAt)) {
        cooldownUntil_ = until;
    }
    const std::string description = error.what();
    // A retry time is given only while the cool-down still lies ahead of this request; otherwise
    // the plain description stands alone.
    if (error.kind() == HiscoresClientError::Kind::rateLimited && cooldownUntil_ && *cooldownUntil_ > requestedAt) {
        setIssue(description, requestedAt, "Jagex is limiting refreshes.", cooldownUntil_);
    } else {
        setIssue(description, requestedAt);
    }
    lastReachability_ = ServiceReachability{
        .status = ServiceReachabilityStatus::unreachable, .checkedAt = requestedAt, .detail = description};
    hooks_.reachabilityChanged();
}

Task<void> HiscoresModel::fetch(HiscoresRefreshTrigger trigger) {
    const auto database = context_.playerDatabase;
    if (!database) {
        setIssue("player.db is unavailable. Resolve the launch issue and retry.", context_.now());
        co_return;
    }
    // Nothing suspends between this check and setting the flag below, so a second call on the same
    // thread cannot slip in.
    if (isFetchingHiscores()) {
        co_return;
    }
    const auto requestedAt = context_.now();
    if (trigger == HiscoresRefreshTrigger::manual) {
        const auto delay = refreshPolicy_.manualRefreshDelay(lastRequestAt_, cooldownUntil_, requestedAt);
        if (delay.count() > 0) {
            // The retry time counts from this request: a delay of 20 seconds at 12:00:00 gives
            // 12:00:20.
            setIssue(HiscoresRefreshPolicy::manualRefreshRefusal(delay), requestedAt, "Hiscores were just checked.",
                     requestedAt + std::chrono::duration_cast<Instant::duration>(delay));
            co_return;
        }
    }
    const std::string name(whitespace::trim(profiles_.rsn()));
    if (name.empty()) {
        setIssue(std::string(HiscoresClientError::invalidPlayerName().what()), requestedAt);
        co_return;
    }
    setIssue(std::nullopt, requestedAt);
    isFetchingHiscores.set(true);
    // Set only once every check has passed, so a refused fetch or an empty name does not restart
    // the debounce.
    lastRequestAt_ = requestedAt;

    std::optional<HiscoresClientError> clientError;
    std::optional<std::string> otherError;
    std::optional<std::string> savedProfileID;
    bool profileWritten = false;
    try {
        const auto* client = &client_;
        const auto type = profiles_.accountType();
        auto request = context_.onWorker([client, name, type] { return client->fetch(name, type); });
        auto result = co_await request;
        const auto profile = co_await profiles_.profileForFetch(database, name);
        // Stays false when the fetch or the profile lookup throws, and then the failure path skips
        // the reread.
        profileWritten = true;
        const auto fetchedAt = context_.now();
        // Published below, so the store-change pass need not read the whole
        // record again for it.
        auto save = context_.onWorker([database, ledger = context_.ownWrites, id = profile.id, result, fetchedAt] {
            return ModelContext::asOwnWrite(*ledger, *database,
                                            [&] { return database->saveHiscoresSnapshot(id, result, fetchedAt); });
        });
        auto saved = co_await save;
        // A long-kept profile has a thousand snapshots: the one just saved
        // joins the held list rather than the list being read again.
        auto grown = HeldSnapshotList::withSaved(profiles_.snapshots(), saved);
        // Without a list to extend, the snapshots are read from the store, which already holds the
        // new one.
        if (!grown) {
            auto readSnapshots =
                context_.onWorker([database, id = profile.id] { return database->fetchHiscoreSnapshots(id); });
            grown = co_await readSnapshots;
        }
        // The newest is current, as after any read of the list.
        profiles_.currentSnapshot.set(grown->empty() ? std::optional<HiscoreSnapshot>(std::move(saved))
                                                     : std::optional<HiscoreSnapshot>(grown->front()));
        profiles_.snapshots.set(std::move(*grown));
        auto readProfiles = context_.onWorker([database] { return database->fetchProfiles(); });
        auto all = co_await readProfiles;
        profiles_.profiles.set(std::move(all));
        savedProfileID = profile.id;
    } catch (const HiscoresClientError& error) {
        clientError = error;
    } catch (const std::exception& error) {
        otherError = error.what();
    }
    if (clientError) {
        handleError(*clientError, requestedAt);
    } else if (otherError) {
        // This kind of failure did not come from the client, so reachability and the cool-down
        // stay as they were.
        setIssue(otherError, requestedAt);
        if (profileWritten && hooks_.afterFailedSave) {
            auto reread = hooks_.afterFailedSave();
            co_await reread;
        }
    } else if (savedProfileID) {
        // The trimmed name that was looked up replaces the one held.
        profiles_.rsn.set(name);
        cooldownUntil_.reset();
        lastReachability_ = ServiceReachability{
            .status = ServiceReachabilityStatus::reachable, .checkedAt = requestedAt, .detail = "Snapshot saved"};
        hooks_.reachabilityChanged();
        auto reload = hooks_.afterSnapshotSaved(*savedProfileID);
        co_await reload;
    }
    // Cleared only after the reload or reread has finished, so a fetch requested during it returns
    // at once.
    isFetchingHiscores.set(false);
}

}  // namespace orvane
