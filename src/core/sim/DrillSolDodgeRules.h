#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Where the player must stand to dodge Sol's spear and shield attacks.
struct DrillSolDodgeRules {
    std::string spear1 = "diagonal_or_back";
    std::string spear2 = "off_centre";
    std::int64_t shield1Tiles = 1;
    std::int64_t shield2Tiles = 2;

    bool operator==(const DrillSolDodgeRules&) const = default;
};

}  // namespace orvane
