#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// The skill levels and quests a piece of content demands.
struct ContentRequirements {
    // Skill name (spelled as in the player's skill levels) to minimum level.
    std::map<std::string, std::int64_t> skills;
    // Slugs of quests that must be completed, in content order.
    std::vector<std::string> quests;

    // Sum of the required levels plus 10 per quest; lower is less demanding.
    std::int64_t requirementScore() const;

    // {"skills": {...}, "quests": [...]}; both keys are required when decoding.
    Json toJson() const;
    // Throws JsonDecodingError when the shape is wrong.
    static ContentRequirements fromJson(const Json& value);

    bool operator==(const ContentRequirements&) const = default;
};

}  // namespace orvane
