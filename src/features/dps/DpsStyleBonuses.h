#pragma once

#include <cstdint>

namespace orvane {

// One bonus per combat style.
struct DpsStyleBonuses {
    std::int64_t stab = 0;
    std::int64_t slash = 0;
    std::int64_t crush = 0;
    std::int64_t magic = 0;
    std::int64_t ranged = 0;

    bool operator==(const DpsStyleBonuses&) const = default;
};

}  // namespace orvane
