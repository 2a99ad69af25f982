#pragma once

#include <cstdint>

#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentBonuses.h"

namespace orvane {

// Ready-made numbers for the legacy single-formula calculation.
struct DpsCalculationInput {
    DpsCombatStyle style = DpsCombatStyle::slash;
    std::int64_t attackLevel = 1;
    std::int64_t strengthLevel = 1;
    std::int64_t rangedLevel = 1;
    std::int64_t magicLevel = 1;
    std::int64_t potionBoost = 0;  // added to both the accuracy and the damage level
    double prayerAttackMultiplier = 1.0;
    double prayerStrengthMultiplier = 1.0;
    std::int64_t styleBonus = 0;  // added to both effective levels
    DpsEquipmentBonuses equipment;
    std::int64_t weaponSpeedTicks = 4;
    std::int64_t targetDefenceLevel = 0;
    std::int64_t targetStyleDefence = 0;
    double damageMultiplier = 1.0;

    friend bool operator==(const DpsCalculationInput&, const DpsCalculationInput&) = default;
};

}  // namespace orvane
