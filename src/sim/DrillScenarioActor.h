#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/TilePoint.h"

namespace orvane {

// One actor of a drill scenario: an attacker, a healer or scenery.
struct DrillScenarioActor {
    std::string id;
    std::string kind;
    std::string label;
    std::int64_t size = 1;
    TilePoint spawn;
    std::int64_t cycleTicks = 2;
    std::int64_t firstAttackTick = 1;
    std::int64_t staggerTicks = 0;
    std::vector<std::string> styles;
    std::int64_t maxHit = 0;
    std::int64_t meleeRange = 0;

    // A copy with size >= 1, cycle >= 2, first attack >= 1 and stagger, max hit, melee range >= 0.
    DrillScenarioActor normalised() const;

    bool operator==(const DrillScenarioActor&) const = default;
};

}  // namespace orvane
