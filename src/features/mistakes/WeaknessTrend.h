#pragma once

#include <cstdint>

#include "features/mistakes/WeaknessTrendDirection.h"
#include "features/mistakes/WeaknessWorld.h"

namespace orvane {

// The pooled rates of the earlier and the recent half of a kind's latest sessions.
struct WeaknessTrend {
    WeaknessTrendDirection direction = WeaknessTrendDirection::flat;
    double earlierRate = 0;
    double recentRate = 0;
    double delta = 0;  // recent minus earlier, four decimals; positive is worse
    std::int64_t sessionsConsidered = 0;
    WeaknessWorld world = WeaknessWorld::realFight;

    friend bool operator==(const WeaknessTrend&, const WeaknessTrend&) = default;
};

}  // namespace orvane
