#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One skill line of a hiscores fetch; an unranked skill has no rank.
struct HiscoreSkill {
    std::string name;
    std::optional<std::int64_t> rank;
    std::int64_t level = 0;
    std::int64_t xp = 0;

    friend bool operator==(const HiscoreSkill&, const HiscoreSkill&) = default;

    // Reads a skill object; a negative or missing rank is absent.
    // Throws JsonDecodingError.
    static HiscoreSkill fromJson(const Json& object);
    // Writes "rank" only when present.
    Json toJson() const;
};

}  // namespace orvane
