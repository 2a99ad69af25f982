#pragma once

#include <cstdint>

namespace orvane {

// The total experience at which one level is reached.
struct XPTableEntry {
    std::int64_t level = 0;
    std::int64_t xp = 0;

    bool operator==(const XPTableEntry&) const = default;
};

}  // namespace orvane
