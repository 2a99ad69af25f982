/*
 * Produces a copy of a scenario actor with its numbers raised to their minimums, leaving the actor
 * it is called on as it was. Text, spawn tile and styles are copied unchanged.
 */
#include "sim/DrillScenarioActor.h"

#include <algorithm>

namespace orvane {

DrillScenarioActor DrillScenarioActor::normalised() const {
    DrillScenarioActor actor = *this;
    actor.size = std::max<std::int64_t>(size, 1);
    actor.cycleTicks = std::max<std::int64_t>(cycleTicks, 2);
    actor.firstAttackTick = std::max<std::int64_t>(firstAttackTick, 1);
    actor.staggerTicks = std::max<std::int64_t>(staggerTicks, 0);
    actor.maxHit = std::max<std::int64_t>(maxHit, 0);
    actor.meleeRange = std::max<std::int64_t>(meleeRange, 0);
    return actor;
}

}  // namespace orvane
