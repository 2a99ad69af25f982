#pragma once

#include <cstdint>

namespace orvane {

// The player's visible (current) combat levels.
struct DpsVisibleLevels {
    std::int64_t attack = 1;
    std::int64_t strength = 1;
    std::int64_t ranged = 1;
    std::int64_t magic = 1;

    friend bool operator==(const DpsVisibleLevels&, const DpsVisibleLevels&) = default;
};

}  // namespace orvane
