#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/scene/ArenaBox.h"
#include "sim/TilePoint.h"

namespace orvane {

// Where arena things appear on screen, for overlays drawn over the 3D view.
class ArenaAnchorProjecting {
public:
    virtual ~ArenaAnchorProjecting() = default;
    // The world centre of a tile at the given height.
    virtual glm::vec3 tileCenter(TilePoint tile, float height) const = 0;
    // A world point as fractions of the viewport (origin top-left); none
    // before the viewport has a size and for points behind the camera.
    virtual std::optional<glm::dvec2> screenAnchor(glm::vec3 worldPosition) const = 0;
    // The world box of the actor's entity and its whole subtree; none for an unknown id.
    virtual std::optional<ArenaBox> actorBounds(const std::string& id) const = 0;
};

}  // namespace orvane
