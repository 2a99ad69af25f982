#pragma once

#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "records/hiscores/HiscoreActivity.h"
#include "records/hiscores/HiscoreSkill.h"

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

    // Reads the export form; all seven keys are required and "fetchedAt" is
    // ISO-8601 text, with or without a fraction. Throws JsonDecodingError.
    static HiscoreSnapshot fromJson(const Json& object);
    // Writes the export form with the field names as keys and "fetchedAt" in
    // whole seconds, like the rest of the record export.
    Json toJson() const;
};

}  // namespace orvane
