/*
 * Chooses the name to show by falling through candidates until one fits. The overload taking a
 * list finds the active profile and hands it to the overload for one profile, so both give the
 * same name for it.
 */
#include "features/shell/ProfileDisplayName.h"

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::optional<PlayerProfile> ProfileDisplayName::activeProfile(const std::vector<PlayerProfile>& profiles) {
    for (const PlayerProfile& profile : profiles) {
        if (profile.isActive) {
            return profile;
        }
    }
    return std::nullopt;
}

std::string ProfileDisplayName::of(const PlayerProfile& profile) {
    if (profile.rsn) {
        const auto rsn = whitespace::trim(*profile.rsn);
        if (!rsn.empty()) {
            return std::string(rsn);
        }
    }
    return profile.name;
}

std::string ProfileDisplayName::of(const std::vector<PlayerProfile>& profiles, const std::string& modelRsn) {
    // An active profile settles the name here, even if its stored name is empty; the model's RSN
    // and the fallback are then not consulted.
    if (const auto active = activeProfile(profiles)) {
        return of(*active);
    }
    const auto rsn = whitespace::trim(modelRsn);
    return rsn.empty() ? std::string(fallback) : std::string(rsn);
}

std::string ProfileDisplayName::crestHelpText(const std::string& displayName) {
    return "Open Profile for " + displayName;
}

}  // namespace orvane
