#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// The skill levels and quests a piece of content demands.
struct ContentRequirements {
    ContentRequirements() = default;
    // Skills and quests alone, as most content lists them.
    ContentRequirements(std::map<std::string, std::int64_t> skillLevels, std::vector<std::string> questSlugs = {})
        : skills(std::move(skillLevels)), quests(std::move(questSlugs)) {}

    // Skill name (spelled as in the player's skill levels) to minimum level.
    std::map<std::string, std::int64_t> skills;
    // Slugs of quests that must be completed, in content order.
    std::vector<std::string> quests;
    // Quest points the player must have earned, when there is a minimum.
    std::optional<std::int64_t> questPoints;
    // False when the source does not say what is required: nothing can be
    // judged met, and the content is never taken as requirement-free.
    bool listed = true;

    // Sum of the required levels plus 10 per quest; lower is less demanding.
    std::int64_t requirementScore() const;

    // {"skills": {...}, "quests": [...]}; both keys are required when decoding.
    // "quest_points" (a number) and "unlisted" (true) are written only when set
    // and optional when read, so older packs read as before.
    Json toJson() const;
    // Throws JsonDecodingError when the shape is wrong.
    static ContentRequirements fromJson(const Json& value);

    bool operator==(const ContentRequirements&) const = default;
};

}  // namespace orvane
