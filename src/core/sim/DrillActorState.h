/*
 * A plain value record of one actor, compared field by field.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sim/TilePoint.h"

namespace orvane {

// One live actor of a running drill.
struct DrillActorState {
    std::string id;
    std::string kind;
    std::int64_t size = 1;
    // The lowest x and y of the actor's square: size 3 at (4, 6) covers x 4–6 and y 6–8.
    TilePoint origin;
    std::int64_t maxHit = 0;
    std::optional<std::int64_t> nextAttackTick;
    std::int64_t cycleTicks = 2;
    std::vector<std::string> styles;
    std::int64_t meleeRange = 0;

    bool operator==(const DrillActorState&) const = default;
};

}  // namespace orvane
