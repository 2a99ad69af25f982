/*
 * Holds the header values of a fetch together with its skill and activity lines, so that two
 * snapshots compare as a whole, line order included.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "storage/player/HiscoreActivity.h"
#include "storage/player/HiscoreSkill.h"

namespace orvane {

// One stored hiscores fetch of a profile.
struct HiscoreSnapshot {
    std::string id;
    std::string profileID;
    Instant fetchedAt;
    std::string endpoint;
    std::string rawJSON;
    std::vector<HiscoreSkill> skills;
    std::vector<HiscoreActivity> activities;

    friend bool operator==(const HiscoreSnapshot&, const HiscoreSnapshot&) = default;
};

}  // namespace orvane
