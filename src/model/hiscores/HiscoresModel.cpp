#include "model/hiscores/HiscoresModel.h"

#include <exception>

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

void HiscoresModel::handleError(const HiscoresClientError& error, Instant requestedAt) {
    if (const auto until = HiscoresRefreshPolicy::serverCooldownUntil(error, requestedAt)) {
        cooldownUntil_ = until;
    }
    const std::string description = error.what();
    fetchIssue.set(description);
    lastReachability_ = ServiceReachability{
        .status = ServiceReachabilityStatus::unreachable, .checkedAt = requestedAt, .detail = description};
    hooks_.reachabilityChanged();
}

Task<void> HiscoresModel::fetch(HiscoresRefreshTrigger trigger) {
    const auto database = context_.playerDatabase;
    if (!database) {
        fetchIssue.set("player.db is unavailable. Resolve the launch issue and retry.");
        co_return;
    }
    if (isFetchingHiscores()) {
        co_return;
    }
    const auto requestedAt = context_.now();
    if (trigger == HiscoresRefreshTrigger::manual) {
        const auto delay = refreshPolicy_.manualRefreshDelay(lastRequestAt_, cooldownUntil_, requestedAt);
        if (delay.count() > 0) {
            fetchIssue.set(HiscoresRefreshPolicy::manualRefreshRefusal(delay));
            co_return;
        }
    }
    const std::string name(whitespace::trim(profiles_.rsn()));
    if (name.empty()) {
        fetchIssue.set(std::string(HiscoresClientError::invalidPlayerName().what()));
        co_return;
    }
    fetchIssue.set(std::nullopt);
    isFetchingHiscores.set(true);
    lastRequestAt_ = requestedAt;

    std::optional<HiscoresClientError> clientError;
    std::optional<std::string> otherError;
    std::optional<std::string> savedProfileID;
    try {
        const auto* client = &client_;
        const auto type = profiles_.accountType();
        auto request = context_.onWorker([client, name, type] { return client->fetch(name, type); });
        auto result = co_await request;
        const auto profile = co_await profiles_.profileForFetch(database, name);
        const auto fetchedAt = context_.now();
        auto save = context_.onWorker([database, id = profile.id, result, fetchedAt] {
            return database->saveHiscoresSnapshot(id, result, fetchedAt);
        });
        auto saved = co_await save;
        profiles_.currentSnapshot.set(std::move(saved));
        auto readSnapshots =
            context_.onWorker([database, id = profile.id] { return database->fetchHiscoreSnapshots(id); });
        auto list = co_await readSnapshots;
        profiles_.snapshots.set(std::move(list));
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
        fetchIssue.set(otherError);
    } else if (savedProfileID) {
        profiles_.rsn.set(name);
        cooldownUntil_.reset();
        lastReachability_ = ServiceReachability{
            .status = ServiceReachabilityStatus::reachable, .checkedAt = requestedAt, .detail = "Snapshot saved"};
        hooks_.reachabilityChanged();
        auto reload = hooks_.afterSnapshotSaved(*savedProfileID);
        co_await reload;
    }
    isFetchingHiscores.set(false);
}

}  // namespace orvane
