#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/DpsStance.h"
#include "features/dps/DpsVisibleLevels.h"
#include "features/dps/DpsWornItems.h"
#include "features/dps/PotionBoost.h"
#include "features/dps/PrayerBoost.h"
#include "features/dps/SpellChoice.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/GameMonsterStats.h"

namespace orvane {

// Everything one engine calculation needs.
struct DpsInput {
    DpsCombatStyle style = DpsCombatStyle::slash;
    DpsStance stance = DpsStance::accurate;
    DpsVisibleLevels visibleLevels;
    PotionBoost potion = PotionBoost::none();
    PrayerBoost prayer = PrayerBoost::none();
    DpsWornItems equipment;
    std::optional<SpellChoice> spell;
    GameMonsterStats target;
    bool onSlayerTask = false;
    bool inWilderness = false;  // carried; no rule reads it
    // Tiles between the player and the target; only chinchompas' fuses read it.
    std::int64_t distanceTiles = 4;

    friend bool operator==(const DpsInput&, const DpsInput&) = default;
};

}  // namespace orvane
