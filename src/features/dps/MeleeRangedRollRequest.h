/*
 * Bundles the inputs of one melee or ranged roll as plain values, with defaults that add no
 * potion, prayer, stance or multiplier effect.
 */
#pragma once

#include <cstdint>

#include "features/dps/PotionBoost.h"
#include "features/dps/PrayerBoost.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentBonuses.h"
#include "records/dps/GameMonsterStats.h"

namespace orvane {

// One melee or ranged roll computation.
struct MeleeRangedRollRequest {
    DpsCombatStyle style = DpsCombatStyle::slash;
    std::int64_t accuracyLevel = 1;
    std::int64_t strengthLevel = 1;
    // none() carries functions that return 0, whereas a default-constructed PotionBoost holds
    // empty ones.
    PotionBoost potion = PotionBoost::none();
    PrayerBoost prayer = PrayerBoost::none();
    std::int64_t stanceAccuracy = 0;
    std::int64_t stanceStrength = 0;
    DpsEquipmentBonuses equipment;
    GameMonsterStats target;
    double damageMultiplier = 1.0;
};

}  // namespace orvane
