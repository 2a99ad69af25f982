/*
 * Brings the parameters of a drill into range before they are used. The two raise helpers lift
 * plain and optional numbers to a minimum, and boundedCueLead ties the cue lead to the attack
 * cycle.
 */
#include "sim/DrillRules.h"

#include <algorithm>

namespace orvane {

namespace {

void raise(std::int64_t& value, std::int64_t minimum) { value = std::max(minimum, value); }

// An absent value stays absent, so a mechanic that was not configured is not switched on by its
// minimum.
void raise(std::optional<std::int64_t>& value, std::int64_t minimum) {
    if (value) {
        *value = std::max(minimum, *value);
    }
}

}  // namespace

std::int64_t DrillRules::boundedCueLead(std::int64_t attackCycleTicks, std::int64_t cueLeadTicks) {
    // With a cycle of 4 and a lead of 6 the result is min(3, 6) = 3.
    return std::min(std::max<std::int64_t>(2, attackCycleTicks) - 1, std::max<std::int64_t>(1, cueLeadTicks));
}

DrillRules DrillRules::make(DrillRules given) {
    // boundedCueLead bounds the cycle itself, so reading the cycle before it is raised gives the
    // same lead.
    given.cueLeadTicks = boundedCueLead(given.attackCycleTicks, given.cueLeadTicks);
    raise(given.attackCycleTicks, 2);
    raise(given.travelTicks, 1);
    raise(given.meleeRange, 0);
    raise(given.prayerBonus, 0);
    raise(given.arenaWidth, 1);
    raise(given.arenaHeight, 1);
    raise(given.healerSpawnAtTick, 1);
    raise(given.normalCycleTicks, 2);
    raise(given.enragedCycleTicks, 2);
    raise(given.enrageAtHP, 0);
    raise(given.bossHitpoints, 1);
    raise(given.shieldMoveCadenceTicks, 1);
    raise(given.bossHPDrainPerAttack, 1);
    raise(given.spearCycleTicks, 2);
    raise(given.shieldCycleTicks, 2);
    raise(given.aoeResponseTicks, 1);
    return given;
}

}  // namespace orvane
