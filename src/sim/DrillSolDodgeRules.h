#pragma once

#include <cstdint>
#include <string>

#include "sim/DrillSolTell.h"
#include "sim/TilePoint.h"

namespace orvane {

struct DrillActorState;

// Where the player must stand to survive each of Sol's tells. The defaults
// are those of a scenario that names no rules.
struct DrillSolDodgeRules {
    std::string spear1 = "diagonal_or_back";
    std::string spear2 = "off_centre";
    std::int64_t shield1Tiles = 1;
    std::int64_t shield2Tiles = 2;

    // Raises each tile count below 1 to 1.
    static DrillSolDodgeRules make(std::string spear1, std::string spear2, std::int64_t shield1Tiles,
                                   std::int64_t shield2Tiles);

    // Whether the player's tile is safe from the tell of this Sol actor. Rows
    // beyond Sol's footprint have larger numbers; the spear1 rule name does not
    // change the test.
    bool isSafe(DrillSolTell tell, const DrillActorState& sol, TilePoint player) const;

    friend bool operator==(const DrillSolDodgeRules&, const DrillSolDodgeRules&) = default;
};

}  // namespace orvane
