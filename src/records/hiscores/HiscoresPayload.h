#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonFwd.h"
#include "records/hiscores/HiscoreActivity.h"
#include "records/hiscores/HiscoreSkill.h"

namespace orvane {

// The decoded reply of the hiscores service, lines in reply order.
struct HiscoresPayload {
    std::optional<std::string> name;
    std::vector<HiscoreSkill> skills;
    std::vector<HiscoreActivity> activities;

    friend bool operator==(const HiscoresPayload&, const HiscoresPayload&) = default;

    // Reads the reply object; other keys are ignored. Throws JsonDecodingError.
    static HiscoresPayload fromJson(const Json& object);
    // Parses and reads reply text. Throws JsonDecodingError.
    static HiscoresPayload decode(std::string_view text);
    // Writes "name" only when present.
    Json toJson() const;
};

// Row lists shared by the reply and the stored snapshot.
std::vector<HiscoreSkill> hiscoreSkills(const Json& object);
std::vector<HiscoreActivity> hiscoreActivities(const Json& object);
Json hiscoreRowsJson(const std::vector<HiscoreSkill>& skills);
Json hiscoreRowsJson(const std::vector<HiscoreActivity>& activities);

}  // namespace orvane
