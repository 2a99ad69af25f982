#pragma once

#include <cstdint>

namespace orvane {

// A kind of supply the player carries into a drill, and how many.
struct DrillSupply {
    enum class Kind { shark, karambwan, brew, restore };

    Kind kind = Kind::shark;
    std::int64_t quantity = 0;

    bool operator==(const DrillSupply&) const = default;
};

}  // namespace orvane
