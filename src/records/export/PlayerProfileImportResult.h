#pragma once

#include <string>
#include <vector>

namespace orvane {

// What one imported profile entry did.
struct PlayerProfileImportResult {
    // The id the profile now lives under.
    std::string profileID;
    // Settings of the file left alone because they steer the local plug-in
    // connections (listener, port, screenshots, accepted categories).
    std::vector<std::string> skippedSettingKeys;

    friend bool operator==(const PlayerProfileImportResult&, const PlayerProfileImportResult&) = default;
};

}  // namespace orvane
