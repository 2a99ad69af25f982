/*
 * Describes one quest and what it demands. Its own questPoints is separate from
 * requirements.questPoints, which is the minimum a player must already have earned.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/content/ContentRequirements.h"

namespace orvane {

// One quest; identified by its slug.
struct GameQuest {
    std::string slug;
    std::string name;
    bool members = false;
    std::optional<std::string> difficulty;
    std::optional<std::string> length;
    std::int64_t questPoints = 0;
    ContentRequirements requirements;
    std::string wikiURL;

    bool operator==(const GameQuest&) const = default;
};

}  // namespace orvane
