#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "sim/ArenaMap.h"
#include "sim/TilePoint.h"

namespace orvane {

// Which tile lies under a viewport point, and back.
class ArenaTilePicking {
public:
    virtual ~ArenaTilePicking() = default;
    virtual const ArenaMap& map() const = 0;
    virtual glm::vec3 tileCenter(TilePoint tile, float height) const = 0;
    virtual std::optional<glm::dvec2> screenAnchor(glm::vec3 worldPosition) const = 0;
    // The tile under a viewport point (points, origin top-left); none off the arena.
    virtual std::optional<TilePoint> pickTile(glm::dvec2 viewportPoint) const = 0;
};

}  // namespace orvane
