#pragma once

#include <cstdint>
#include <vector>

#include "features/practice/MechanicSceneArena.h"

namespace orvane {

struct ScenePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// A square: top-left corner and side.
struct SceneSquare {
    double x = 0;
    double y = 0;
    double side = 0;
    friend bool operator==(const SceneSquare&, const SceneSquare&) = default;
};

// The geometry of one lesson canvas: square tiles as large as fit, the grid
// centred and letter-boxed. A negative width or height counts as 0.
class SceneCanvasLayout {
public:
    SceneCanvasLayout(const MechanicSceneArena& arena, double canvasWidth, double canvasHeight);

    double tileSide() const { return tileSide_; }
    ScenePoint origin() const { return origin_; }
    std::int64_t columns() const { return columns_; }
    std::int64_t rows() const { return rows_; }

    SceneSquare tileRect(std::int64_t x, std::int64_t y) const;
    // The centre of tile p; a missing coordinate counts as 0, more than two are ignored.
    ScenePoint center(const std::vector<std::int64_t>& position) const;

    friend bool operator==(const SceneCanvasLayout&, const SceneCanvasLayout&) = default;

private:
    std::int64_t columns_;
    std::int64_t rows_;
    double tileSide_ = 0;
    ScenePoint origin_;
};

}  // namespace orvane
