#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// One checklist line of a boss guide, compared with the player's progress.
struct GameGuideChecklistItem {
    std::string label;
    std::map<std::string, std::int64_t> skills;
    std::vector<std::string> quests;
    std::vector<std::string> itemSlugs;

    // Every key is required; throws JsonDecodingError.
    static GameGuideChecklistItem fromJson(const Json& value);
    // The same keys, "itemSlugs" as written.
    Json toJson() const;

    bool operator==(const GameGuideChecklistItem&) const = default;
};

}  // namespace orvane
