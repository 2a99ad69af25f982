/*
 * Checks grid movement for square actors: distances between footprints, whether a footprint fits
 * on a map, and the paths built from both. An actor's origin is its lowest corner, so size 3 at
 * (4, 4) covers 4 to 6 on both axes. Paths leave out the starting tile and end at the destination
 * or at the nearest origin that can be reached. Tables hold the cases, and a failing path case
 * prints its name.
 */
#include "sim/ArenaPathfinding.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace ArenaPathfinding;
using Path = std::vector<TilePoint>;

ArenaActor actorAt(TilePoint origin, std::int64_t size = 1) { return ArenaActor::make("a", "healer", size, origin); }

TEST(ArenaMap, ConstructionAndTileTests) {
    // Sizes below 1 are raised to 1, so even 0 by -2 gives a map with one usable tile.
    const ArenaMap tiny = ArenaMap::make(0, -2, {});
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
    EXPECT_TRUE(tiny.contains({0, 0}));
    EXPECT_TRUE(tiny.isBlocked({-1, 0}));
    EXPECT_FALSE(tiny.isBlocked({0, 0}));

    // The blocked tile (9, 9) lies outside the map and is accepted without harm. Tiles outside
    // count as blocked anyway, as (5, 0) shows.
    const ArenaMap map = ArenaMap::make(5, 5, {{1, 1}, {9, 9}});
    EXPECT_TRUE(map.isBlocked({1, 1}));
    EXPECT_TRUE(map.isBlocked({5, 0}));
    EXPECT_FALSE(map.isBlocked({2, 1}));
}

TEST(ArenaPathfinding, FootprintDistances) {
    struct Case {
        ArenaActor a;
        ArenaActor b;
        std::int64_t distance;
    };
    const Case cases[] = {
        {actorAt({3, 3}), actorAt({4, 4}, 3), 1},  // diagonal contact
        {actorAt({2, 2}), actorAt({4, 4}, 3), 2},
        {actorAt({5, 5}), actorAt({4, 4}, 3), 0},  // overlap
        {actorAt({0, 5}), actorAt({4, 4}, 3), 4},  // the larger axis gap wins
    };
    for (const Case& c : cases) {
        EXPECT_EQ(footprintEdgeDistance(c.a, c.b), c.distance);
        // Swapping the actors must not change the distance, whichever of them is larger.
        EXPECT_EQ(footprintEdgeDistance(c.b, c.a), c.distance);
    }
    EXPECT_EQ(chebyshevDistance({0, 0}, {3, -5}), 5);
    EXPECT_TRUE(adjacent(actorAt({3, 3}), actorAt({4, 4}, 3), 1));
    EXPECT_FALSE(adjacent(actorAt({3, 3}), actorAt({4, 4}, 3), -4));  // a negative range is 0: overlap only
    EXPECT_TRUE(adjacent(actorAt({5, 5}), actorAt({4, 4}, 3), -4));
}

TEST(ArenaPathfinding, CanOccupyChecksEveryFootprintTile) {
    const ArenaMap map = ArenaMap::make(6, 6, {{3, 3}});
    const ArenaActor big = actorAt({0, 0}, 2);
    // Size 2 at (4, 4) covers 4 and 5, the last tiles of a map 6 wide. The actor's own origin does
    // not matter here, only the one passed in.
    EXPECT_TRUE(canOccupy(big, {4, 4}, map));
    EXPECT_FALSE(canOccupy(big, {5, 4}, map));  // sticks out of the map
    EXPECT_FALSE(canOccupy(big, {2, 2}, map));  // covers the blocked tile with its far corner
    EXPECT_FALSE(canOccupy(big, {-1, 0}, map));
}

TEST(ArenaPathfinding, Paths) {
    const ArenaMap open = ArenaMap::make(5, 5, {});
    struct Case {
        const char* name;
        ArenaActor actor;
        TilePoint destination;
        ArenaMap map;
        Path path;
    };
    // Expected paths are exact, so they also fix which of several equally short routes wins. In
    // the footprint case, size 3 on a width of 5 fits up to x = 2, since 2 + 3 = 5; x = 3 is out
    // of reach and the path stops at (2, 0).
    const Case cases[] = {
        {"open map: orthogonal neighbour first", actorAt({2, 2}), {4, 3}, open, {{3, 2}, {4, 3}}},
        {"already there", actorAt({2, 2}), {2, 2}, open, {}},
        {"one diagonal step", actorAt({2, 2}), {3, 3}, open, {{3, 3}}},
        {"diagonal with one orthogonal blocked",
         actorAt({2, 2}),
         {3, 3},
         ArenaMap::make(5, 5, {{3, 2}}),
         {{2, 3}, {3, 3}}},
        {"boxed in",
         actorAt({2, 2}),
         {4, 4},
         ArenaMap::make(5, 5, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}),
         {}},
        {"outside the map: nearest edge tile", actorAt({2, 2}), {2, 9}, open, {{2, 3}, {2, 4}}},
        {"blocked destination: nearest reachable by distance",
         actorAt({0, 2}),
         {4, 2},
         ArenaMap::make(5, 5, {{4, 2}}),
         {{1, 2}, {2, 2}, {3, 2}}},
        {"3x3 footprint cannot reach x = width - 2", actorAt({0, 0}, 3), {3, 0}, open, {{1, 0}, {2, 0}}},
        {"nothing nearer than the start", actorAt({0, 0}), {-3, -3}, open, {}},
        {"start outside the map walks in", actorAt({-1, 2}), {1, 2}, open, {{0, 2}, {1, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buildArenaPath(c.actor, c.destination, c.map), c.path) << c.name;
        // An empty path means staying put, so the single step is then the actor's own origin.
        const TilePoint expectedStep = c.path.empty() ? c.actor.origin : c.path.front();
        EXPECT_EQ(stepToward(c.actor, c.destination, c.map), expectedStep) << c.name;
    }
}

TEST(ArenaPathfinding, TwoByTwoNeverCutsPastABlockedTile) {
    // The blocked tile sits right where a diagonal step's corner would pass.
    const ArenaMap map = ArenaMap::make(6, 6, {{2, 2}});
    const Path path = buildArenaPath(actorAt({0, 0}, 2), {3, 3}, map);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (TilePoint{3, 3}));
    TilePoint previous{0, 0};
    for (const TilePoint& origin : path) {
        EXPECT_TRUE(canOccupy(actorAt(origin, 2), origin, map));
        // For a diagonal step, both origins reached by moving along one axis first must fit as
        // well. From (0, 0) a step to (1, 1) would cover the blocked (2, 2). For a straight step
        // these two origins are just the old and the new one.
        EXPECT_TRUE(canOccupy(actorAt(origin, 2), {origin.x, previous.y}, map));
        EXPECT_TRUE(canOccupy(actorAt(origin, 2), {previous.x, origin.y}, map));
        previous = origin;
    }
}

}  // namespace
}  // namespace orvane
