/*
 * Holds the published profile list and the active profile's details, and brings them in line with
 * the player store after a change. Operations copy what they need, do their database work on the
 * worker and publish after the await. Switching and archiving go through changeProfilesThenReload,
 * which rereads the active profile's details as well, while renaming and retyping reread just the
 * list. Which profile is active is read from the flags in that list, so activeProfileID is only as
 * fresh as the last list published.
 */
#include "model/profiles/ProfilesModel.h"

#include <algorithm>
#include <exception>

#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::optional<std::string> ProfilesModel::activeProfileID() const {
    for (const auto& profile : profiles()) {
        if (profile.isActive) {
            return profile.id;
        }
    }
    return std::nullopt;
}

// "Active" here means not archived, so the result can hold profiles whose isActive is false.
std::vector<PlayerProfile> ProfilesModel::activeProfiles() const {
    std::vector<PlayerProfile> result;
    for (const auto& profile : profiles()) {
        if (!profile.isArchived) {
            result.push_back(profile);
        }
    }
    return result;
}

std::vector<PlayerProfile> ProfilesModel::archivedProfiles() const {
    std::vector<PlayerProfile> result;
    for (const auto& profile : profiles()) {
        if (profile.isArchived) {
            result.push_back(profile);
        }
    }
    return result;
}

Task<void> ProfilesModel::reloadSnapshots(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    auto readSnapshots =
        context_.onWorker([database, profileID] { return database->fetchHiscoreSnapshots(profileID); });
    auto found = co_await readSnapshots;
    std::optional<HiscoreSnapshot> newest;
    // The store gives the newest first, so the front is the current one. It is copied out before
    // the list is moved away below; without snapshots, currentSnapshot is cleared.
    if (!found.empty()) {
        newest = found.front();
    }
    snapshots.set(std::move(found));
    currentSnapshot.set(std::move(newest));
}

// Publishes in steps: the list, then the active profile's snapshots, account type and name, and
// last the owner's hook for the rest. With no active profile it ends after the list and raises
// needsProfileSetup only if the caller asked for that.
Task<void> ProfilesModel::reloadActiveProfile(bool setupWhenNoneActive) {
    // Callers catch: a failed read stops here with earlier fields kept.
    const auto database = context_.playerDatabase;
    auto readProfiles = context_.onWorker([database] { return database->fetchProfiles(); });
    auto list = co_await readProfiles;
    profiles.set(std::move(list));
    std::optional<PlayerProfile> active;
    for (const auto& profile : profiles()) {
        if (profile.isActive) {
            // A copy, because the list may be replaced during the awaits below and a reference
            // into it would then dangle.
            active = profile;
            break;
        }
    }
    if (!active) {
        if (setupWhenNoneActive) {
            needsProfileSetup.set(true);
        }
        co_return;
    }
    const auto id = active->id;
    auto readSnapshots = reloadSnapshots(database, id);
    co_await readSnapshots;
    accountType.set(active->accountType);
    if (active->rsn && !active->rsn->empty()) {
        rsn.set(*active->rsn);
    }
    auto load = hooks_.loadProfileData(id);
    co_await load;
}

// Clears the old issue first, so one that remains afterwards belongs to this change. The write and
// the reload share one try: a write that throws skips the reload, while a reload that throws does
// not undo the finished write.
Task<void> ProfilesModel::changeProfilesThenReload(std::function<void()> write, bool setupWhenNoneActive) {
    context_.companionIssue.set(std::nullopt);
    std::optional<std::string> failure;
    try {
        auto change = context_.onWorker(std::move(write));
        co_await change;
        co_await reloadActiveProfile(setupWhenNoneActive);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.companionIssue.set(failure);
    }
}

// Stores the new profile as active and reads the list back in the same worker job. If that fails,
// launchIssue is set and the rest is left alone, so a raised needsProfileSetup stays raised.
Task<void> ProfilesModel::createProfile(std::string name, std::optional<std::string> givenRSN, AccountType type) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    std::optional<std::string> trimmedRSN;
    if (givenRSN) {
        // An RSN of whitespace alone counts as none: it is not stored and starts no hiscores fetch
        // below.
        if (const auto trimmed = whitespace::trim(*givenRSN); !trimmed.empty()) {
            trimmedRSN = std::string(trimmed);
        }
    }
    std::string trimmedName(whitespace::trim(name));
    // A blank name falls back to the RSN, then to a fixed text: a blank name with the RSN " Abc "
    // gives "Abc", and with no RSN "My character".
    if (trimmedName.empty()) {
        trimmedName = trimmedRSN.value_or("My character");
    }
    const auto time = context_.now();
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
        auto create = context_.onWorker([database, profile] {
            database->createProfile(profile);
            return database->fetchProfiles();
        });
        auto list = co_await create;
        profiles.set(std::move(list));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.launchIssue.set(failure);
        co_return;
    }
    accountType.set(type);
    if (trimmedRSN) {
        rsn.set(*trimmedRSN);
    }
    needsProfileSetup.set(false);
    auto load = hooks_.loadProfileData(profile.id);
    co_await load;
    // Starts only after the profile's data has loaded, and only when there is a name to look up.
    if (trimmedRSN) {
        auto fetch = hooks_.fetchHiscores();
        co_await fetch;
    }
}

Task<void> ProfilesModel::switchProfile(std::string id) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    const auto& list = profiles();
    const auto target = std::find_if(list.begin(), list.end(), [&](const auto& profile) { return profile.id == id; });
    // An unknown id, an archived profile and the one already active are ignored before anything is
    // written or the old issue is cleared.
    if (target == list.end() || target->isArchived || activeProfileID() == id) {
        co_return;
    }
    const auto time = context_.now();
    // The false means that a reload which finds no active profile does not ask for setup.
    auto activate = changeProfilesThenReload([database, id, time] { database->setActiveProfile(id, time); }, false);
    co_await activate;
}

Task<void> ProfilesModel::renameProfile(std::string id, std::string name) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    const std::string trimmed(whitespace::trim(name));
    // A blank name is ignored, and the old name stays.
    if (trimmed.empty()) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    const auto time = context_.now();
    auto rename = context_.tryOnWorker([database, id, trimmed, time] {
        database->renameProfile(id, trimmed, time);
        return database->fetchProfiles();
    });
    // An empty result means the rename or the reread failed, and the old list then stays. A new
    // name does not touch the snapshots or companion data, so the list is all that needs
    // publishing.
    if (auto list = co_await rename) {
        profiles.set(std::move(*list));
    }
}

Task<void> ProfilesModel::archiveProfile(std::string id) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    const auto time = context_.now();
    // Archiving can leave no profile active; passing true makes the reload raise needsProfileSetup
    // in that case.
    auto archive = changeProfilesThenReload([database, id, time] { database->archiveProfile(id, time); }, true);
    co_await archive;
}

Task<void> ProfilesModel::setActiveProfileAccountType(AccountType type) {
    const auto database = context_.playerDatabase;
    const auto id = activeProfileID();
    if (!database || !id) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    const auto time = context_.now();
    // The id was taken before the await, so the write goes to the profile that was active at the
    // call.
    auto retype = context_.tryOnWorker([database, id, type, time] {
        database->updateProfileAccountType(*id, type, time);
        return database->fetchProfiles();
    });
    auto list = co_await retype;
    if (!list) {
        co_return;
    }
    // The list and the type are published only once the store has taken the change, so a failed
    // write leaves both as they were.
    profiles.set(std::move(*list));
    accountType.set(type);
}

// Both the RSN and the published account type must match, so the same name under another type gets
// a profile of its own. Both sides are lowercased: "AbC" finds "abc". Profiles without an RSN are
// passed over.
Task<PlayerProfile> ProfilesModel::profileForFetch(std::shared_ptr<PlayerDatabase> database, std::string fetchRSN) {
    const auto wanted = unicodeLowercased(fetchRSN);
    const auto type = accountType();
    for (const auto& profile : profiles()) {
        if (profile.rsn && profile.accountType == type && unicodeLowercased(*profile.rsn) == wanted) {
            // Copied before the await, since a list published meanwhile would destroy the element.
            // For the same reason the loop is not resumed afterwards.
            const auto match = profile;
            const auto time = context_.now();
            // The fetch reads the profiles back itself: no store-change pass
            // needs to read the whole record again for this.
            auto activate = context_.onWorker([database, ledger = context_.ownWrites, id = match.id, time] {
                ModelContext::asOwnWrite(*ledger, *database, [&] {
                    database->setActiveProfile(id, time);
                    return 0;
                });
            });
            co_await activate;
            co_return match;
        }
    }
    const auto time = context_.now();
    // The RSN doubles as the profile's name. The object written is also the one returned, so the
    // caller has the new id without another read.
    const PlayerProfile created{.id = randomUuidText(),
                                .name = fetchRSN,
                                .rsn = fetchRSN,
                                .accountType = type,
                                .isActive = true,
                                .isArchived = false,
                                .createdAt = time,
                                .updatedAt = time};
    auto create = context_.onWorker([database, ledger = context_.ownWrites, created] {
        ModelContext::asOwnWrite(*ledger, *database, [&] {
            database->createProfile(created);
            return 0;
        });
    });
    co_await create;
    co_return created;
}

}  // namespace orvane
