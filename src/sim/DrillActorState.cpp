/*
 * Raises an actor's numbers to their lower limits on a copy; a cycle of 0 becomes 2, a negative
 * maxHit 0.
 */
#include "sim/DrillActorState.h"

#include <algorithm>

namespace orvane {

DrillActorState DrillActorState::make(DrillActorState given) {
    given.size = std::max<std::int64_t>(1, given.size);
    given.maxHit = std::max<std::int64_t>(0, given.maxHit);
    given.cycleTicks = std::max<std::int64_t>(2, given.cycleTicks);
    given.meleeRange = std::max<std::int64_t>(0, given.meleeRange);
    return given;
}

}  // namespace orvane
