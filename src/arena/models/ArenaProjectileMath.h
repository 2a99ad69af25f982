#pragma once

#include <vector>

#include "arena/models/ArenaProjectileFlight.h"
#include "sim/ArenaMap.h"
#include "sim/DrillRules.h"
#include "sim/DrillState.h"

namespace orvane {

// Which pending hits fly and where: prayer and Zuk safe-line hits of magic or
// ranged style that have not landed and whose attacker is still there, in
// the order of the pending hits.
struct ArenaProjectileMath {
    static std::vector<ArenaProjectileFlight> flights(const DrillState& state, const DrillRules& rules,
                                                      const ArenaMap& map);
};

}  // namespace orvane
