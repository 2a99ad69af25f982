#pragma once

#include <cstdint>
#include <vector>

#include "sim/ArenaActor.h"
#include "sim/ArenaMap.h"
#include "sim/TilePoint.h"

// Distances, fit tests and breadth-first paths for square footprints on the
// arena grid. Positions and paths always name a footprint's corner tile.
namespace orvane::ArenaPathfinding {

std::int64_t chebyshevDistance(TilePoint a, TilePoint b);
// Chebyshev distance between the nearest tiles of two footprints: 0 when they
// overlap, 1 when they touch along a side or at a corner.
std::int64_t footprintEdgeDistance(const ArenaActor& a, const ArenaActor& b);
// A negative range counts as 0 (overlap only).
bool adjacent(const ArenaActor& actor, const ArenaActor& other, std::int64_t meleeRange);
// The footprint placed at `origin` lies inside the map and covers no blocked tile.
bool canOccupy(const ArenaActor& actor, TilePoint origin, const ArenaMap& map);
// The origins passed through, first step first, ending at the destination or,
// when it cannot be reached, at the reachable origin nearest to it (fewest
// steps, then discovery order, on ties). Empty when the actor stays put.
std::vector<TilePoint> buildArenaPath(const ArenaActor& actor, TilePoint destination, const ArenaMap& map);
// The first tile of that path, or the actor's own origin.
TilePoint stepToward(const ArenaActor& actor, TilePoint target, const ArenaMap& map);

}  // namespace orvane::ArenaPathfinding
