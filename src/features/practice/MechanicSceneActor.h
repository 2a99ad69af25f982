#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A token on a lesson's grid: "player", "object" or any other kind.
struct MechanicSceneActor {
    std::string id;
    std::string kind;
    std::string label;
    // Footprint in tiles; sets the token's diameter.
    std::int64_t size = 1;
    // Starting tile [x, y]; not checked against the grid.
    std::vector<std::int64_t> spawn;

    friend bool operator==(const MechanicSceneActor&, const MechanicSceneActor&) = default;
};

}  // namespace orvane
