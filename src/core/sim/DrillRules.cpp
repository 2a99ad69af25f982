/*
 * Clamps a set of drill rules, taken by value, and returns the adjusted copy. Later limits build
 * on earlier results, so the order of the first assignments matters.
 */
#include "core/sim/DrillRules.h"

#include <algorithm>

namespace orvane {

namespace {

// Applies a minimum only to a value that is present; an absent one stays absent.
void raise(std::optional<std::int64_t>& value, std::int64_t floor) {
    if (value) {
        value = std::max(*value, floor);
    }
}

}  // namespace

DrillRules DrillRules::make(DrillRules rules, std::optional<std::int64_t> travelTicks) {
    rules.attackCycleTicks = std::max<std::int64_t>(rules.attackCycleTicks, 2);
    // Needs the cycle already raised to 2, which keeps this upper limit at 1 or more. With a cycle
    // of 5, a lead of 9 becomes 4 and 0 becomes 1.
    rules.cueLeadTicks = std::min(rules.attackCycleTicks - 1, std::max<std::int64_t>(rules.cueLeadTicks, 1));
    rules.meleeRange = std::max<std::int64_t>(rules.meleeRange, 0);
    rules.prayerBonus = std::max<std::int64_t>(rules.prayerBonus, 0);
    rules.arenaWidth = std::max<std::int64_t>(rules.arenaWidth, 1);
    rules.arenaHeight = std::max<std::int64_t>(rules.arenaHeight, 1);
    // Replaces whatever travelTicks the incoming rules held; the fallback is the lead after
    // clamping.
    rules.travelTicks = std::max<std::int64_t>(travelTicks.value_or(rules.cueLeadTicks), 1);
    rules.shieldMoveCadenceTicks = std::max<std::int64_t>(rules.shieldMoveCadenceTicks, 1);
    rules.bossHPDrainPerAttack = std::max<std::int64_t>(rules.bossHPDrainPerAttack, 1);
    rules.aoeResponseTicks = std::max<std::int64_t>(rules.aoeResponseTicks, 1);
    raise(rules.healerSpawnAtTick, 1);
    raise(rules.bossHitpoints, 1);
    raise(rules.normalCycleTicks, 2);
    raise(rules.enragedCycleTicks, 2);
    raise(rules.spearCycleTicks, 2);
    raise(rules.shieldCycleTicks, 2);
    raise(rules.enrageAtHP, 0);
    return rules;
}

}  // namespace orvane
