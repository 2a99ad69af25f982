#pragma once

#include <glm/vec3.hpp>

namespace orvane {

// One line of the tile grid, on the ground.
struct ArenaGridLine {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    bool isNorthSouth = false;  // a line of constant X, running along Z (the tile-y axis)

    bool operator==(const ArenaGridLine&) const = default;
};

}  // namespace orvane
