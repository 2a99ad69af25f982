#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "arena/scene/ArenaTilePicking.h"
#include "arena/scene/ArenaTileProbe.h"
#include "sim/ArenaMap.h"

namespace orvane {

// Checks that screen anchors and tile picking agree: up to nine tiles spread
// over the map are projected and picked again.
struct ArenaFovParityProbe {
    // Corners, edge midpoints and centre, row by row from y = 0, without repeats.
    static std::vector<TilePoint> probeTiles(const ArenaMap& map);
    // The viewport size is the one the picker itself uses; none when it has no area.
    static std::vector<ArenaTileProbe> probe(const ArenaTilePicking& picker, glm::dvec2 viewportSize);
    // "FOV parity: PASS n/n …", "FOV parity: OFFSET …" or the pending text.
    static std::string verdict(const std::vector<ArenaTileProbe>& probes);
};

}  // namespace orvane
