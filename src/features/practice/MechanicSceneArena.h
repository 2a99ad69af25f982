#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// A lesson's tile grid. Each blocked entry is [x, y]; an entry with fewer
// than two numbers marks nothing and numbers past the second are ignored.
struct MechanicSceneArena {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<std::vector<std::int64_t>> blocked;

    friend bool operator==(const MechanicSceneArena&, const MechanicSceneArena&) = default;
};

}  // namespace orvane
