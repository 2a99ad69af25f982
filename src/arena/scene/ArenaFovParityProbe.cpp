/*
 * Projects sample tile centres to screen fractions and picks the tile under each, so a
 * disagreement between the two directions shows up as a different tile. probe() gathers the raw
 * results for the tiles of probeTiles(), and verdict() condenses them into one line, judging only
 * the centres that fall inside the viewport.
 */
#include "arena/scene/ArenaFovParityProbe.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvane {

std::vector<TilePoint> ArenaFovParityProbe::probeTiles(const ArenaMap& map) {
    // A map with no width or height is treated as one tile along that axis, so tile 0 is still
    // probed.
    const std::int64_t maxX = std::max<std::int64_t>(map.width - 1, 0);
    const std::int64_t maxY = std::max<std::int64_t>(map.height - 1, 0);
    // Width 10 gives 0, 4 and 9; width 2 gives 0, 0 and 1, and such repeats are what the search
    // below drops.
    const std::int64_t xs[] = {0, maxX / 2, maxX};
    const std::int64_t ys[] = {0, maxY / 2, maxY};
    std::vector<TilePoint> tiles;
    tiles.reserve(9);
    for (const std::int64_t y : ys) {
        for (const std::int64_t x : xs) {
            const TilePoint tile{x, y};
            if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

std::vector<ArenaTileProbe> ArenaFovParityProbe::probe(const ArenaTilePicking& picker, glm::dvec2 viewportSize) {
    // Written as negated comparisons so that a size that is not a number is refused too.
    if (!(viewportSize.x > 0.0) || !(viewportSize.y > 0.0)) {
        return {};
    }
    std::vector<ArenaTileProbe> probes;
    for (const TilePoint tile : probeTiles(picker.map())) {
        ArenaTileProbe probe{.tile = tile, .anchor = std::nullopt, .corners = {}, .picked = std::nullopt};
        const glm::vec3 centre = picker.tileCenter(tile, 0.0F);
        probe.anchor = picker.screenAnchor(centre);
        constexpr float offsets[4][2] = {{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}};
        for (const auto& offset : offsets) {
            // A corner that does not project is left out, so the list may hold fewer than four and
            // a position in it does not identify a corner.
            if (const auto corner = picker.screenAnchor({centre.x + offset[0], 0.0F, centre.z + offset[1]})) {
                probe.corners.push_back(*corner);
            }
        }
        if (probe.anchor) {
            // The anchor is a fraction of the viewport, so it is scaled to the viewport's units
            // before picking.
            probe.picked = picker.pickTile(*probe.anchor * viewportSize);
        }
        probes.push_back(std::move(probe));
    }
    return probes;
}

std::string ArenaFovParityProbe::verdict(const std::vector<ArenaTileProbe>& probes) {
    if (probes.empty()) {
        return "FOV parity: pending (no viewport yet)";
    }
    int visible = 0;
    int failed = 0;
    std::string failures;
    for (const ArenaTileProbe& probe : probes) {
        const auto& anchor = probe.anchor;
        // The edges are inclusive: an anchor at exactly 0 or 1 is still judged.
        if (!anchor || anchor->x < 0.0 || anchor->x > 1.0 || anchor->y < 0.0 || anchor->y > 1.0) {
            continue;
        }
        ++visible;
        // An empty pick never equals a tile, so it counts as a failure and is written as "nil".
        if (probe.picked == probe.tile) {
            continue;
        }
        ++failed;
        failures += failures.empty() ? "" : " ";
        failures += fmt::format("({},{})\u2192", probe.tile.x, probe.tile.y);
        failures += probe.picked ? fmt::format("({},{})", probe.picked->x, probe.picked->y) : "nil";
    }
    if (failures.empty()) {
        return fmt::format("FOV parity: PASS {}/{} on-screen probe tiles round-trip", visible, visible);
    }
    return fmt::format("FOV parity: OFFSET {}/{} \u2014 {}", failed, visible, failures);
}

}  // namespace orvane
