#pragma once

#include <cstdint>

namespace orvane {

// The figures the rolls are made from, which some rules change before any
// roll exists: effective levels, and for magic the summed damage bonus (in
// tenths of a percent) and the one additive accuracy percentage.
struct DpsLevelBasis {
    std::int64_t effAtk = 0;
    std::int64_t effStr = 0;
    std::int64_t magicDamageTenths = 0;
    std::int64_t magicAccuracyPercent = 0;

    friend bool operator==(const DpsLevelBasis&, const DpsLevelBasis&) = default;
};

}  // namespace orvane
