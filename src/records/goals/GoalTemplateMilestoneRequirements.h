#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// What completes one milestone of a goal template.
struct GoalTemplateMilestoneRequirements {
    // A fact the player must have, such as a kill count of a boss.
    struct FactRequirement {
        std::string kind;
        std::string slug;
        std::optional<std::int64_t> count;

        bool operator==(const FactRequirement&) const = default;
    };

    std::map<std::string, std::int64_t> skills;
    std::vector<std::string> quests;
    std::vector<FactRequirement> facts;
    bool manual = false;

    // Every key is optional; throws JsonDecodingError on a wrong shape.
    static GoalTemplateMilestoneRequirements fromJson(const Json& value);
    // Writes all four keys; a fact's "count" only when present.
    Json toJson() const;

    bool operator==(const GoalTemplateMilestoneRequirements&) const = default;
};

}  // namespace orvane
