/*
 * Finds the active profile by linear search and returns a pointer into profiles, valid only until
 * that vector changes.
 */
#include "features/account/AccountPageState.h"

#include <algorithm>

namespace orvane {

const PlayerProfile* AccountPageState::activeProfile() const {
    const auto found =
        std::find_if(profiles.begin(), profiles.end(), [](const PlayerProfile& profile) { return profile.isActive; });
    return found == profiles.end() ? nullptr : &*found;
}

}  // namespace orvane
