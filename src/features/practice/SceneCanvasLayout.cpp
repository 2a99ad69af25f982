/*
 * Fits an arena's tile grid into a canvas once, at construction, and then maps tile coordinates to
 * canvas points. Both mappings start from the stored origin and tile side, so a resized canvas or
 * a changed arena needs a new object.
 */
#include "features/practice/SceneCanvasLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

SceneCanvasLayout::SceneCanvasLayout(const MechanicSceneArena& arena, double canvasWidth, double canvasHeight)
    : columns_(std::max<std::int64_t>(arena.width, 0)), rows_(std::max<std::int64_t>(arena.height, 0)) {
    const double width = std::max(canvasWidth, 0.0);
    const double height = std::max(canvasHeight, 0.0);
    const double infinite = std::numeric_limits<double>::infinity();
    // An axis without tiles sets no limit: infinity loses the minimum below, so the other axis
    // alone decides the tile side.
    const double across = columns_ > 0 ? width / static_cast<double>(columns_) : infinite;
    const double down = rows_ > 0 ? height / static_cast<double>(rows_) : infinite;
    // An arena of no tiles has no tile side; its origin is the canvas centre.
    tileSide_ = std::isinf(std::min(across, down)) ? 0.0 : std::min(across, down);
    // Splits the unused space evenly: 10 × 5 tiles on a 300 × 200 canvas get side min(30, 40) = 30
    // and origin (0, 25).
    origin_ = {(width - tileSide_ * static_cast<double>(columns_)) / 2,
               (height - tileSide_ * static_cast<double>(rows_)) / 2};
}

SceneSquare SceneCanvasLayout::tileRect(std::int64_t x, std::int64_t y) const {
    // Coordinates are not clamped, so a tile outside the arena gets a square outside the grid.
    return {origin_.x + tileSide_ * static_cast<double>(x), origin_.y + tileSide_ * static_cast<double>(y), tileSide_};
}

ScenePoint SceneCanvasLayout::center(const std::vector<std::int64_t>& position) const {
    const double x = position.empty() ? 0.0 : static_cast<double>(position[0]);
    const double y = position.size() < 2 ? 0.0 : static_cast<double>(position[1]);
    return {origin_.x + (x + 0.5) * tileSide_, origin_.y + (y + 0.5) * tileSide_};
}

}  // namespace orvane
