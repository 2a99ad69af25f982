#pragma once

#include <map>
#include <optional>
#include <string>

#include "arena/scene/ArenaAnchorProjecting.h"

namespace orvane::testing {

// Projects world points linearly: x across, height up the screen, so a test
// reads heights straight from anchors. No size: nothing projects.
class FakeAnchorProjector final : public ArenaAnchorProjecting {
public:
    bool hasSize = true;
    std::map<std::string, ArenaBox> bounds;
    // Added to every anchor's x, to stand for a camera that moved.
    double panX = 0.0;

    glm::vec3 tileCenter(TilePoint tile, float height) const override {
        return {static_cast<float>(tile.x), height, static_cast<float>(tile.y)};
    }
    std::optional<glm::dvec2> screenAnchor(glm::vec3 world) const override {
        if (!hasSize) {
            return std::nullopt;
        }
        return glm::dvec2{world.x / 100.0 + panX, 1.0 - world.y / 10.0};
    }
    std::optional<ArenaBox> actorBounds(const std::string& id) const override {
        const auto found = bounds.find(id);
        return found == bounds.end() ? std::nullopt : std::optional<ArenaBox>(found->second);
    }
    // The anchor a point at this height over tile (x, ·) gets.
    static glm::dvec2 anchorAt(int x, float height) { return {x / 100.0, 1.0 - height / 10.0}; }
};

}  // namespace orvane::testing
