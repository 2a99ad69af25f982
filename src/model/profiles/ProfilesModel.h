#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/AppLog.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/profiles/PlayerProfile.h"

namespace orvane {

// The player's profiles, the active one's name, type and hiscore snapshots,
// and the profile operations. What a profile change loads next (its
// companion data and settings, a hiscores fetch) is the owner's, passed in.
class ProfilesModel {
public:
    struct Hooks {
        // The active profile's data and settings after a change.
        std::function<Task<void>(std::string profileID)> loadProfileData;
        // The automatic hiscores fetch of a new profile with an RSN.
        std::function<Task<void>()> fetchHiscores;
    };

    ProfilesModel(ModelContext& context, Hooks hooks) : context_(context), hooks_(std::move(hooks)) {}
    ProfilesModel(const ProfilesModel&) = delete;
    ProfilesModel& operator=(const ProfilesModel&) = delete;

    Published<std::vector<PlayerProfile>> profiles;
    // No active profile in the store: the first-run profile sheet shows.
    Published<bool> needsProfileSetup{false};
    // The active profile's RSN; empty until one loads.
    Published<std::string> rsn;
    Published<AccountType> accountType{AccountType::main};
    Published<std::vector<HiscoreSnapshot>> snapshots;  // newest first
    Published<std::optional<HiscoreSnapshot>> currentSnapshot;

    // The id of the first active profile in `profiles`.
    std::optional<std::string> activeProfileID() const;
    std::vector<PlayerProfile> activeProfiles() const;    // not archived, in list order
    std::vector<PlayerProfile> archivedProfiles() const;  // archived, in list order

    // Each does nothing without a player store; failures land in
    // `companionIssue` (creation: `launchIssue`).
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType);
    Task<void> switchProfile(std::string id);
    Task<void> renameProfile(std::string id, std::string name);
    Task<void> archiveProfile(std::string id);
    Task<void> setActiveProfileAccountType(AccountType accountType);
    // The profile a hiscores fetch of `rsn` belongs to: the first whose RSN
    // matches ignoring case and whose account type is `accountType`,
    // activated; else a new active profile. Throws the store's error.
    Task<PlayerProfile> profileForFetch(std::shared_ptr<PlayerDatabase> database, std::string rsn);

    // The newest-first snapshots of `profileID` into `snapshots` and
    // `currentSnapshot`; throws the store's error.
    Task<void> reloadSnapshots(std::shared_ptr<PlayerDatabase> database, std::string profileID);

private:
    Task<void> reloadActiveProfile(bool setupWhenNoneActive);
    // Runs a profile write on the worker, then reloads the active profile;
    // a failure of either lands in `companionIssue`.
    Task<void> changeProfilesThenReload(std::function<void()> write, bool setupWhenNoneActive);

    ModelContext& context_;
    Hooks hooks_;
    // Every name a profile carries is kept out of the log.
    SignalConnection namesKeptOutOfLog_ = profiles.observe([](const std::vector<PlayerProfile>& list) {
        for (const auto& profile : list) {
            AppLog::redactPlayerName(profile.name);
            if (profile.rsn) {
                AppLog::redactPlayerName(*profile.rsn);
            }
        }
    });
};

}  // namespace orvane
