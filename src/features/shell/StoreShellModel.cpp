/*
 * Publishes the profiles of a player store and writes new ones to it. A store that failed to open
 * stays null, and both coroutines test for that before touching it. Each successful change goes
 * through one reload, which refreshes every profile-derived value together.
 */
#include "features/shell/StoreShellModel.h"

#include <chrono>
#include <exception>

#include "features/shell/ProfileDisplayName.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

StoreShellModel::StoreShellModel(const OpenStore& openStore) {
    try {
        store_ = openStore();
    } catch (const std::exception& error) {
        launchIssue_.set(std::string(error.what()));
    }
}

// Defined here because the header only forward-declares PlayerDatabase, and unique_ptr needs the
// complete type to delete it.
StoreShellModel::~StoreShellModel() = default;

Task<void> StoreShellModel::bootstrap() {
    if (bootstrapped_ || !store_) {
        co_return;
    }
    // Set before the load, so a load that throws is not repeated by a later call.
    bootstrapped_ = true;
    try {
        reloadProfiles();
    } catch (const std::exception& error) {
        launchIssue_.set(std::string(error.what()));
    }
}

Task<void> StoreShellModel::createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) {
    if (!store_) {
        co_return;
    }
    PlayerProfile profile;
    profile.id = randomUuidText();
    const auto trimmedName = whitespace::trim(name);
    // "  Zed " is stored as "Zed"; a name of blanks alone becomes "My character".
    profile.name = trimmedName.empty() ? std::string("My character") : std::string(trimmedName);
    if (rsn && !whitespace::isBlank(*rsn)) {
        profile.rsn = std::string(whitespace::trim(*rsn));
    }
    profile.accountType = accountType;
    profile.isActive = true;
    profile.createdAt = profile.updatedAt = std::chrono::system_clock::now();
    try {
        store_->createProfile(profile);
        reloadProfiles();
    } catch (const std::exception& error) {
        launchIssue_.set(std::string(error.what()));
    }
}

// Needs an open store. If the fetch throws, no published value has changed yet, and the callers
// turn the exception into launchIssue_.
void StoreShellModel::reloadProfiles() {
    std::vector<PlayerProfile> profiles = store_->fetchProfiles();
    const auto active = ProfileDisplayName::activeProfile(profiles);
    // Read before the move below empties the local list.
    const bool none = profiles.empty();
    profiles_.set(std::move(profiles));
    rsn_.set(active && active->rsn ? *active->rsn : std::string());
    needsProfileSetup_.set(none);
}

}  // namespace orvane
