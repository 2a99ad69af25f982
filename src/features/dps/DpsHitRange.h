#pragma once

#include <cstdint>

namespace orvane {

// The damage band of one hitsplat of an accurate attack, rolled uniformly.
struct DpsHitRange {
    std::int64_t min = 0;
    std::int64_t max = 0;

    friend bool operator==(const DpsHitRange&, const DpsHitRange&) = default;
};

}  // namespace orvane
