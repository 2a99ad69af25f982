/*
 * Builds dodge rules and tests a player's tile against them, using offsets from the middle column
 * of Sol's footprint and the first row past it.
 */
#include "sim/DrillSolDodgeRules.h"

#include <algorithm>
#include <utility>

#include "sim/DrillActorState.h"

namespace orvane {

DrillSolDodgeRules DrillSolDodgeRules::make(std::string spear1, std::string spear2, std::int64_t shield1Tiles,
                                            std::int64_t shield2Tiles) {
    return DrillSolDodgeRules{std::move(spear1), std::move(spear2), std::max<std::int64_t>(1, shield1Tiles),
                              std::max<std::int64_t>(1, shield2Tiles)};
}

bool DrillSolDodgeRules::isSafe(DrillSolTell tell, const DrillActorState& sol, TilePoint player) const {
    // With origin (10, 20) and size 5 the reference tile is (12, 25), so a player at (13, 25) has
    // dx 1 and dy 0.
    const std::int64_t centreColumn = sol.origin.x + sol.size / 2;
    const std::int64_t firstRowBeyond = sol.origin.y + sol.size;
    const std::int64_t dx = player.x - centreColumn;
    const std::int64_t dy = player.y - firstRowBeyond;
    switch (tell) {
        case DrillSolTell::spear1:
            return dy > 0;
        case DrillSolTell::spear2:
            // Any rule name other than off_centre drops the row condition and tests the column
            // alone.
            return spear2 == "off_centre" ? (dy >= 0 && dx != 0) : dx != 0;
        case DrillSolTell::shield1:
            return dy >= shield1Tiles;
        case DrillSolTell::shield2:
            return dy >= shield2Tiles;
    }
    return false;
}

}  // namespace orvane
