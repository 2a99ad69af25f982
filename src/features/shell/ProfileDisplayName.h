#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/profiles/PlayerProfile.h"

namespace orvane {

// The name the profile crest buttons speak of.
struct ProfileDisplayName {
    static constexpr const char* fallback = "Orvane RS";

    // The first profile flagged active, in the model's order.
    static std::optional<PlayerProfile> activeProfile(const std::vector<PlayerProfile>& profiles);
    // One profile's trimmed RSN when it has a non-blank one, else its name as stored.
    static std::string of(const PlayerProfile& profile);
    // The active profile's trimmed RSN, else its name as stored; without an
    // active profile the model's trimmed RSN, else the fallback.
    static std::string of(const std::vector<PlayerProfile>& profiles, const std::string& modelRsn);
    // "Open Profile for " and the display name: the crest button's help text.
    static std::string crestHelpText(const std::string& displayName);
};

}  // namespace orvane
