#pragma once

#include <optional>
#include <string>

namespace orvane {

// Where one imported profile lands: over an existing profile, or as a new one.
struct PlayerProfileImportMode {
    // The profile to replace; nothing for a new profile.
    std::optional<std::string> replacedProfileID;

    static PlayerProfileImportMode replaceExisting(std::string profileID) { return {std::move(profileID)}; }
    static PlayerProfileImportMode asNewProfile() { return {}; }
    bool isNewProfile() const { return !replacedProfileID.has_value(); }

    friend bool operator==(const PlayerProfileImportMode&, const PlayerProfileImportMode&) = default;
};

}  // namespace orvane
