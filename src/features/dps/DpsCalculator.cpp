/*
 * Adds up worn items' bonuses and passes the single-formula calculation straight on to DpsEngine,
 * keeping no state between calls.
 */
#include "features/dps/DpsCalculator.h"

#include "features/dps/DpsEngine.h"

namespace orvane::DpsCalculator {

AggregatedBonuses aggregateBonuses(const DpsWornItems& loadout) {
    AggregatedBonuses result;
    for (const auto& [slot, item] : loadout) {
        result.bonuses += item.bonuses;
    }
    // With no weapon worn the speed stays empty, which callers can tell apart from zero.
    if (const auto weapon = loadout.find(DpsEquipmentSlot::weapon); weapon != loadout.end()) {
        result.weaponSpeedTicks = weapon->second.speedTicks;
    }
    return result;
}

DpsCalculationResult calculate(const DpsCalculationInput& input) { return DpsEngine::calculateLegacy(input); }

}  // namespace orvane::DpsCalculator
