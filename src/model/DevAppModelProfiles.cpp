// Profile management, fact reviews, preference switches and the hiscores
// fetch of the application model.
#include <algorithm>

#include "features/hiscores/HiscoresClientError.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// Takes the first entry without comparing dates, so the result is the newest only if the list
// arrives newest first.
std::optional<HiscoreSnapshot> newestOf(const std::vector<HiscoreSnapshot>& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list.front();
}

}  // namespace

// Publishes the profile list, then the active profile's snapshots, account type and player name,
// and last its companion data and settings. The database pointer is not tested here, so callers
// must have done that.
Task<void> DevAppModel::reloadActiveProfile(bool setupWhenNoneActive) {
    // Callers catch: a failed read stops here with earlier fields kept.
    const auto database = playerDatabase_;
    auto readProfiles = onWorker([database] { return database->fetchProfiles(); });
    auto list = co_await readProfiles;
    profiles.set(std::move(list));
    // Holds a copy, because the list behind profiles() can be replaced while the awaits below are
    // pending. If several profiles were marked active, the first would win.
    std::optional<PlayerProfile> active;
    for (const auto& profile : profiles()) {
        if (profile.isActive) {
            active = profile;
            break;
        }
    }
    // With no active profile, the snapshot, account type and name fields keep their earlier
    // values. Setup is requested only if the caller asked for it: archiving does, switching does
    // not.
    if (!active) {
        if (setupWhenNoneActive) {
            needsProfileSetup.set(true);
        }
        co_return;
    }
    const auto id = active->id;
    auto readSnapshots = onWorker([database, id] { return database->fetchHiscoreSnapshots(id); });
    auto found = co_await readSnapshots;
    // Must run before the list is moved into the field on the next line, since a moved-from list
    // can no longer supply its first entry.
    auto newest = newestOf(found);
    snapshots.set(std::move(found));
    currentSnapshot.set(std::move(newest));
    accountType.set(active->accountType);
    if (active->rsn && !active->rsn->empty()) {
        rsn.set(*active->rsn);
    }
    co_await reloadCompanionData(id);
    co_await loadProfileSettings(id);
}

// Runs the write on the worker and then the reload, under one try block. A failed write skips the
// reload, and a failure in either step ends up as text in companionIssue instead of reaching the
// caller.
Task<void> DevAppModel::changeProfilesThenReload(std::function<void()> write, bool setupWhenNoneActive) {
    companionIssue.set(std::nullopt);
    std::optional<std::string> failure;
    try {
        auto change = onWorker(std::move(write));
        co_await change;
        co_await reloadActiveProfile(setupWhenNoneActive);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(failure);
    }
}

// Stores a new active profile, publishes it, and starts a first hiscores fetch when a player name
// was given. A failure is shown through launchIssue and leaves the account type, name and setup
// flag as they were.
Task<void> DevAppModel::createProfile(std::string name, std::optional<std::string> givenRSN, AccountType type) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    std::optional<std::string> trimmedRSN;
    // A blank player name becomes an absent one, so the later steps need to test only for
    // presence.
    if (givenRSN) {
        if (const auto trimmed = whitespace::trim(*givenRSN); !trimmed.empty()) {
            trimmedRSN = std::string(trimmed);
        }
    }
    std::string trimmedName(whitespace::trim(name));
    // The player name stands in for a blank profile name, and a fixed text for both. For example,
    // name "  " with player name " Zed " gives "Zed" for both fields, while two blanks give "My
    // character".
    if (trimmedName.empty()) {
        trimmedName = trimmedRSN.value_or("My character");
    }
    const auto time = now();
    const PlayerProfile profile{.id = randomUuidText(),
                                .name = trimmedName,
                                .rsn = trimmedRSN,
                                .accountType = type,
                                .isActive = true,
                                .isArchived = false,
                                .createdAt = time,
                                .updatedAt = time};
    std::optional<std::string> failure;
    try {
        // The insert and the read share one worker job, so the list that gets published already
        // holds the new profile.
        auto create = onWorker([database, profile] {
            database->createProfile(profile);
            return database->fetchProfiles();
        });
        auto list = co_await create;
        profiles.set(std::move(list));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        launchIssue.set(failure);
        co_return;
    }
    // The account type and name must be in place before the fetch at the end, which reads both
    // from these fields. With old values it would look up another player and could activate or
    // create a different profile.
    accountType.set(type);
    if (trimmedRSN) {
        rsn.set(*trimmedRSN);
    }
    needsProfileSetup.set(false);
    co_await reloadCompanionData(profile.id);
    co_await loadProfileSettings(profile.id);
    if (trimmedRSN) {
        // The automatic trigger skips the manual refresh delay, so a recent request does not hold
        // up a new profile's first snapshot.
        co_await fetchHiscores(HiscoresRefreshTrigger::automatic);
    }
}

Task<void> DevAppModel::switchProfile(std::string id) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    // This reference and the iterator below are used only before the first co_await, after which
    // the list may be replaced.
    const auto& list = profiles();
    const auto target = std::find_if(list.begin(), list.end(), [&](const auto& profile) { return profile.id == id; });
    // An unknown, archived or already active profile is ignored without raising an issue.
    if (target == list.end() || target->isArchived || activeProfileID() == id) {
        co_return;
    }
    const auto time = now();
    auto activate = changeProfilesThenReload([database, id, time] { database->setActiveProfile(id, time); }, false);
    co_await activate;
}

Task<void> DevAppModel::renameProfile(std::string id, std::string name) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    const std::string trimmed(whitespace::trim(name));
    // A blank name is dropped silently and the stored one stays.
    if (trimmed.empty()) {
        co_return;
    }
    companionIssue.set(std::nullopt);
    const auto time = now();
    auto rename = tryOnWorker([database, id, trimmed, time] {
        database->renameProfile(id, trimmed, time);
        return database->fetchProfiles();
    });
    // An empty result means the job failed, in which case the published list stays as it was.
    if (auto list = co_await rename) {
        profiles.set(std::move(*list));
    }
}

Task<void> DevAppModel::archiveProfile(std::string id) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    const auto time = now();
    // Archiving the active profile can leave none active, so the reload is told to ask for setup
    // in that case.
    auto archive = changeProfilesThenReload([database, id, time] { database->archiveProfile(id, time); }, true);
    co_await archive;
}

Task<void> DevAppModel::setActiveProfileAccountType(AccountType type) {
    const auto database = playerDatabase_;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    companionIssue.set(std::nullopt);
    const auto time = now();
    auto retype = tryOnWorker([database, id, type, time] {
        database->updateProfileAccountType(*id, type, time);
        return database->fetchProfiles();
    });
    auto list = co_await retype;
    if (!list) {
        co_return;
    }
    // Both fields change only after the write has succeeded, so a failed one leaves the old
    // account type on show.
    profiles.set(std::move(*list));
    accountType.set(type);
}

// Finds the profile that a fetched result belongs to and makes it active, or creates one. Both the
// name, ignoring case, and the current account type must match: "Zed" finds a stored "zed", but
// the same name under another type gets a new profile. Errors pass to the caller, whose try block
// covers this call.
Task<PlayerProfile> DevAppModel::profileForFetch(std::shared_ptr<PlayerDatabase> database, std::string fetchRSN) {
    const auto wanted = unicodeLowercased(fetchRSN);
    const auto type = accountType();
    for (const auto& profile : profiles()) {
        if (profile.rsn && profile.accountType == type && unicodeLowercased(*profile.rsn) == wanted) {
            // Copied before the await, since the loop's reference would dangle if the list were
            // replaced meanwhile. The copy predates the activation, so its isActive value may be
            // out of date; fetchHiscores uses only the id.
            const auto match = profile;
            const auto time = now();
            auto activate = onWorker([database, id = match.id, time] { database->setActiveProfile(id, time); });
            co_await activate;
            co_return match;
        }
    }
    const auto time = now();
    const PlayerProfile created{.id = randomUuidText(),
                                .name = fetchRSN,
                                .rsn = fetchRSN,
                                .accountType = type,
                                .isActive = true,
                                .isArchived = false,
                                .createdAt = time,
                                .updatedAt = time};
    auto create = onWorker([database, created] { database->createProfile(created); });
    co_await create;
    co_return created;
}

Task<void> DevAppModel::reloadUnlockFacts(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto readFacts = tryOnWorker([database, profileID] { return database->fetchUnlockFacts(profileID); });
    const auto facts = co_await readFacts;
    if (!facts) {
        co_return;
    }
    // Built afresh on each reload, so slugs without a stored fact drop out of the published map.
    std::map<std::string, bool> owned;
    for (const auto& [slug, fact] : *facts) {
        // Only the exact text true counts as owned; any other stored value reads as not owned.
        owned[slug] = fact.observation.valueJSON == "true";
    }
    unlockOwnership.set(std::move(owned));
}

Task<void> DevAppModel::reloadQuarantinedFacts(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    // A failed read keeps the earlier list on show rather than emptying it.
    auto readFacts = tryOnWorker([database, profileID] { return database->fetchQuarantinedFacts(profileID); });
    if (auto facts = co_await readFacts) {
        quarantinedFacts.set(std::move(*facts));
    }
}

Task<void> DevAppModel::setUnlockOwned(std::string slug, bool owned) {
    const auto database = playerDatabase_;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    companionIssue.set(std::nullopt);
    const auto time = now();
    auto write = tryOnWorker([database, id, slug, owned, time] { database->setUnlockOwned(*id, slug, owned, time); });
    if (!co_await write) {
        co_return;
    }
    // Ownership is read back from the database instead of being patched here, so the field shows
    // what was stored.
    co_await reloadUnlockFacts(*id);
}

Task<void> DevAppModel::acceptQuarantinedFact(FactObservation observation) {
    const auto database = playerDatabase_;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    companionIssue.set(std::nullopt);
    auto accept = tryOnWorker([database, observation] { database->acceptQuarantinedFact(observation); });
    if (!co_await accept) {
        co_return;
    }
    // The observation itself is what gets accepted; the active profile's id serves only to refresh
    // the remaining list.
    co_await reloadQuarantinedFacts(*id);
}

Task<void> DevAppModel::rejectQuarantinedFact(FactObservation observation) {
    const auto database = playerDatabase_;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    companionIssue.set(std::nullopt);
    // Rejecting deletes the fact by its id, so the reload below no longer finds it.
    auto remove = tryOnWorker([database, factID = observation.id] { database->deleteFact(factID); });
    if (!co_await remove) {
        co_return;
    }
    co_await reloadQuarantinedFacts(*id);
}

Task<void> DevAppModel::setRecommendationStyle(RecommendationStyle style) {
    const auto database = playerDatabase_;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    // Published before the write, so the choice takes effect at once and stays for this session
    // even if saving fails.
    recommendationStyle.set(style);
    // The value is stored as a JSON string, quotes included. Nothing is escaped, so raw style
    // values must not contain quotes or backslashes.
    const auto value = "\"" + std::string(rawValue(style)) + "\"";
    const auto key = AppSettingsKey::recommendationStyle(*id);
    auto write = tryOnWorker([database, value, key] { database->setSettingValue(value, key); });
    co_await write;
}

Task<void> DevAppModel::setMenuBarExtraEnabled(bool enabled) {
    isMenuBarExtraEnabled.set(enabled);
    // The switch goes to two stores. This one is written even when there is no database, while the
    // database copy is skipped then.
    if (userDefaults_) {
        userDefaults_->setValue("orvane.menuBarExtra.enabled", Json(enabled));
    }
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto write = tryOnWorker([database, enabled] {
        database->setSettingValue(enabled ? "true" : "false", std::string(AppSettingsKey::menuBarExtraEnabled));
    });
    co_await write;
}

void DevAppModel::handleHiscoresError(const HiscoresClientError& error, Instant requestedAt) {
    // The cooldown changes only when the policy derives one from the error; otherwise an earlier
    // one stays in force.
    if (const auto until = HiscoresRefreshPolicy::serverCooldownUntil(error, requestedAt)) {
        hiscoresCooldownUntil_ = until;
    }
    const std::string description = error.what();
    fetchIssue.set(description);
    lastHiscoresReachability_ = ServiceReachability{
        .status = ServiceReachabilityStatus::unreachable, .checkedAt = requestedAt, .detail = description};
    refreshDiagnosticsSnapshot();
}

// Checks that a request is allowed, fetches on the worker, files the result under a matching
// profile, saves it and republishes the lists. Outcomes are collected first and acted on after the
// try block, and the busy flag is cleared at the end.
Task<void> DevAppModel::fetchHiscores(HiscoresRefreshTrigger trigger) {
    const auto database = playerDatabase_;
    if (!database) {
        fetchIssue.set("player.db is unavailable. Resolve the launch issue and retry.");
        co_return;
    }
    // No co_await lies between this test and the line that sets the flag, so another coroutine on
    // the same thread cannot start a second fetch in between.
    if (isFetchingHiscores()) {
        co_return;
    }
    const auto requestedAt = now();
    // Only manual requests are held back by the last request time and the server cooldown. A delay
    // of zero lets the request through; a positive one is turned into the refusal text.
    if (trigger == HiscoresRefreshTrigger::manual) {
        const auto delay =
            hiscoresRefreshPolicy_.manualRefreshDelay(lastHiscoresRequestAt_, hiscoresCooldownUntil_, requestedAt);
        if (delay.count() > 0) {
            fetchIssue.set(HiscoresRefreshPolicy::manualRefreshRefusal(delay));
            co_return;
        }
    }
    const std::string name(whitespace::trim(rsn()));
    // Refused before the request time is recorded, so a blank name does not count towards the
    // manual delay.
    if (name.empty()) {
        fetchIssue.set(std::string(HiscoresClientError::invalidPlayerName().what()));
        co_return;
    }
    fetchIssue.set(std::nullopt);
    isFetchingHiscores.set(true);
    // Recorded before the request goes out, so failed attempts also count towards the manual
    // delay.
    lastHiscoresRequestAt_ = requestedAt;

    // co_await is not allowed inside a catch handler, so the handlers only record what happened
    // and the branches below do the rest.
    std::optional<HiscoresClientError> clientError;
    std::optional<std::string> otherError;
    std::optional<std::string> savedProfileID;
    try {
        // Points at a member of this model, which therefore has to outlive the worker job.
        const auto* client = &hiscoresClient_;
        const auto type = accountType();
        auto request = onWorker([client, name, type] { return client->fetch(name, type); });
        auto result = co_await request;
        // Runs only once the fetch has succeeded, so a mistyped name that the service rejects
        // neither creates nor activates a profile.
        const auto profile = co_await profileForFetch(database, name);
        const auto fetchedAt = now();
        auto save = onWorker([database, id = profile.id, result, fetchedAt] {
            return database->saveHiscoresSnapshot(id, result, fetchedAt);
        });
        auto saved = co_await save;
        currentSnapshot.set(std::move(saved));
        auto readSnapshots = onWorker([database, id = profile.id] { return database->fetchHiscoreSnapshots(id); });
        auto list = co_await readSnapshots;
        snapshots.set(std::move(list));
        // Read again because profileForFetch may have added a profile or moved the active mark.
        auto readProfiles = onWorker([database] { return database->fetchProfiles(); });
        auto all = co_await readProfiles;
        profiles.set(std::move(all));
        // Set last, so a value here means every step above succeeded.
        savedProfileID = profile.id;
    } catch (const HiscoresClientError& error) {
        clientError = error;
    } catch (const std::exception& error) {
        otherError = error.what();
    }
    // Client errors can set a cooldown and mark the service unreachable. Other errors, such as a
    // failed database write, only show their text and leave the reachability alone.
    if (clientError) {
        handleHiscoresError(*clientError, requestedAt);
    } else if (otherError) {
        fetchIssue.set(otherError);
    } else if (savedProfileID) {
        // Publishes the trimmed name that was actually requested, even if the field was edited
        // during the fetch.
        rsn.set(name);
        hiscoresCooldownUntil_.reset();
        lastHiscoresReachability_ = ServiceReachability{
            .status = ServiceReachabilityStatus::reachable, .checkedAt = requestedAt, .detail = "Snapshot saved"};
        refreshDiagnosticsSnapshot();
        co_await reloadCompanionData(*savedProfileID);
        co_await autoRunAccountAuditIfNeeded();
    }
    // Cleared only after the companion reload and the audit, so further fetches are ignored until
    // those finish too.
    isFetchingHiscores.set(false);
}

}  // namespace orvane
