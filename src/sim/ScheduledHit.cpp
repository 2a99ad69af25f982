/*
 * Clamps a hit's resolve tick, travel time and max hit, leaving its launch tick as already set.
 */
#include "sim/ScheduledHit.h"

namespace orvane {

ScheduledHit ScheduledHit::make(ScheduledHit given) {
    given.resolveTick = std::max<std::int64_t>(0, given.resolveTick);
    given.travelTicks = std::max<std::int64_t>(0, given.travelTicks);
    given.maxHit = std::max<std::int64_t>(0, given.maxHit);
    return given;
}

}  // namespace orvane
