#pragma once

#include <cstdint>

#include "features/mistakes/WeaknessWorld.h"
#include "records/mistakes/MistakeSourceGrade.h"

namespace orvane {

// Mistakes per opportunity of one kind in one world.
struct WeaknessMeasurement {
    WeaknessWorld world = WeaknessWorld::realFight;
    std::int64_t numerator = 0;    // 0 to denominator
    std::int64_t denominator = 0;  // at least 1
    double rate = 0;               // four decimals
    MistakeSourceGrade grade = MistakeSourceGrade::synced;

    friend bool operator==(const WeaknessMeasurement&, const WeaknessMeasurement&) = default;
};

}  // namespace orvane
