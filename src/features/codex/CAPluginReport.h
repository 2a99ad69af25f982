#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/RawPlayerEvent.h"

namespace orvane {

// What Dink's combat-achievement events told of the player: the tasks it
// reported done (by name slug, mapped or not) and the highest total points.
struct CAPluginReport {
    std::set<std::string> taskNameSlugs;
    std::optional<std::int64_t> totalPoints;

    // Over the profile's Dink "COMBAT_ACHIEVEMENT" events: the highest total
    // reported; a missing, negative or ill-typed total counts for nothing.
    static CAPluginReport of(const std::vector<RawPlayerEvent>& events);

    bool operator==(const CAPluginReport&) const = default;
};

}  // namespace orvane
