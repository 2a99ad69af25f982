/*
 * Measures gaps between square footprints and finds walking routes for them with a breadth-first
 * search. The search copies the map's blocked tiles into a flat grid, spreads out from the actor's
 * origin and records each reached origin's step count and predecessor. The route is then read
 * backwards from the destination, or from the nearest reached origin, and reversed. stepToward
 * runs that whole search for a single step.
 */
#include "sim/ArenaPathfinding.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

namespace orvane::ArenaPathfinding {

namespace {

// Neighbour order fixes which of several equally short paths is taken, so
// replays of one seed always walk the same tiles.
constexpr std::array<std::array<std::int64_t, 2>, 8> neighbourOffsets{
    {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

// Both ranges include their ends, so 2..4 against 5..6 gives 1 and 2..4 against 4..6 gives 0.
std::int64_t axisGap(std::int64_t aMin, std::int64_t aMax, std::int64_t bMin, std::int64_t bMax) {
    if (aMax < bMin) {
        return bMin - aMax;
    }
    if (bMax < aMin) {
        return aMin - bMax;
    }
    return 0;
}

// The blocked tiles inside the map as a flat grid, so the search tests a tile
// with one index instead of a set look-up.
class OccupancyGrid {
public:
    explicit OccupancyGrid(const ArenaMap& map)
        : width_(map.width), height_(map.height), blocked_(static_cast<std::size_t>(map.width * map.height), false) {
        for (const TilePoint& tile : map.blocked) {
            // A blocked tile outside the map has to be skipped, because its index would miss the
            // array or land on another tile.
            if (map.contains(tile)) {
                blocked_[index(tile)] = true;
            }
        }
    }

    // Row by row: on a map 10 wide, tile (3, 2) has index 23, and tile() turns 23 back into (3,
    // 2).
    std::size_t index(TilePoint tile) const { return static_cast<std::size_t>(tile.y * width_ + tile.x); }
    TilePoint tile(std::size_t index) const {
        const auto i = static_cast<std::int64_t>(index);
        return {i % width_, i / width_};
    }
    std::size_t size() const { return blocked_.size(); }

    bool fits(std::int64_t size, TilePoint origin) const {
        // The bounds test comes first because the loop below indexes the grid unchecked.
        if (origin.x < 0 || origin.y < 0 || origin.x + size > width_ || origin.y + size > height_) {
            return false;
        }
        for (std::int64_t dy = 0; dy < size; ++dy) {
            for (std::int64_t dx = 0; dx < size; ++dx) {
                if (blocked_[index({origin.x + dx, origin.y + dy})]) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    std::int64_t width_;
    std::int64_t height_;
    std::vector<bool> blocked_;
};

// Left squared because it only ranks candidates, which keeps the comparison in whole numbers.
std::int64_t squaredDistance(TilePoint a, TilePoint b) {
    const std::int64_t dx = a.x - b.x;
    const std::int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

std::int64_t chebyshevDistance(TilePoint a, TilePoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

std::int64_t footprintEdgeDistance(const ArenaActor& a, const ArenaActor& b) {
    return std::max(axisGap(a.origin.x, a.maxX(), b.origin.x, b.maxX()),
                    axisGap(a.origin.y, a.maxY(), b.origin.y, b.maxY()));
}

bool adjacent(const ArenaActor& actor, const ArenaActor& other, std::int64_t meleeRange) {
    return footprintEdgeDistance(actor, other) <= std::max<std::int64_t>(0, meleeRange);
}

bool canOccupy(const ArenaActor& actor, TilePoint origin, const ArenaMap& map) {
    const std::int64_t size = std::max<std::int64_t>(1, actor.size);
    for (std::int64_t dy = 0; dy < size; ++dy) {
        for (std::int64_t dx = 0; dx < size; ++dx) {
            const TilePoint tile{origin.x + dx, origin.y + dy};
            // The offsets are never negative, so testing the origin alone covers the lower edges.
            if (origin.x < 0 || origin.y < 0 || tile.x >= map.width || tile.y >= map.height ||
                map.blocked.contains(tile)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<TilePoint> buildArenaPath(const ArenaActor& actor, TilePoint destination, const ArenaMap& map) {
    if (actor.origin == destination) {
        return {};
    }
    const std::int64_t size = std::max<std::int64_t>(1, actor.size);
    const OccupancyGrid grid(map);
    // Only origins inside the map can be reached, so they are indexed on the
    // grid; a start outside the map gets the one extra slot past its end.
    const bool startInside = map.contains(actor.origin);
    const std::size_t start = startInside ? grid.index(actor.origin) : grid.size();
    // The extra slot has no tile of its own on the grid, so it is translated back to the actor's
    // origin here.
    const auto tileAt = [&](std::size_t index) { return index == grid.size() ? actor.origin : grid.tile(index); };
    constexpr std::int64_t unreached = -1;
    std::vector<std::int64_t> steps(grid.size() + 1, unreached);
    std::vector<std::size_t> predecessor(grid.size() + 1, 0);
    // Serves as the queue and as the list of everything reached; entries are never removed, so the
    // fallback below can scan them in discovery order.
    std::vector<std::size_t> frontier;
    frontier.reserve(grid.size() + 1);

    steps[start] = 0;
    frontier.push_back(start);
    std::optional<std::size_t> found;
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const std::size_t current = frontier[next];
        const TilePoint here = tileAt(current);
        // A destination the footprint cannot enter is never queued, so the loop then runs until
        // the frontier is used up.
        if (here == destination) {
            found = current;
            break;
        }
        for (const auto& [dx, dy] : neighbourOffsets) {
            const TilePoint there{here.x + dx, here.y + dy};
            if (!map.contains(there)) {
                continue;
            }
            const std::size_t candidate = grid.index(there);
            // The first visit is kept, since breadth-first order makes it a shortest one.
            if (steps[candidate] != unreached || !grid.fits(size, there)) {
                continue;
            }
            // A diagonal step never cuts past a blocked tile or the map edge.
            if (dx != 0 && dy != 0 && (!grid.fits(size, {there.x, here.y}) || !grid.fits(size, {here.x, there.y}))) {
                continue;
            }
            predecessor[candidate] = current;
            steps[candidate] = steps[current] + 1;
            frontier.push_back(candidate);
        }
    }

    std::size_t target = start;
    if (found) {
        target = *found;
    } else {
        std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
        std::int64_t bestSteps = std::numeric_limits<std::int64_t>::max();
        for (const std::size_t reached : frontier) {
            const std::int64_t distance = squaredDistance(tileAt(reached), destination);
            // The start takes part with 0 steps, so it wins every tie in distance and the actor
            // then stays where it is.
            if (distance < bestDistance || (distance == bestDistance && steps[reached] < bestSteps)) {
                bestDistance = distance;
                bestSteps = steps[reached];
                target = reached;
            }
        }
    }
    if (target == start) {
        return {};
    }
    std::vector<TilePoint> path;
    path.reserve(static_cast<std::size_t>(steps[target]));
    // Stopping before the start keeps the extra slot away from grid.tile and leaves the actor's
    // own tile out of the path.
    for (std::size_t at = target; at != start; at = predecessor[at]) {
        path.push_back(grid.tile(at));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

TilePoint stepToward(const ArenaActor& actor, TilePoint target, const ArenaMap& map) {
    // The route is worked out afresh on each call, so a moving target or changed map is followed
    // without stored state.
    const auto path = buildArenaPath(actor, target, map);
    return path.empty() ? actor.origin : path.front();
}

}  // namespace orvane::ArenaPathfinding
