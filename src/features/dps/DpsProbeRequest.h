#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "features/dps/DpsPotionPreset.h"
#include "features/dps/DpsPrayerPreset.h"
#include "features/dps/DpsStance.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// One request of the headless DPS probe, read from a JSON object. Levels are
// clamped to the game's 1..99 so no input can overflow the engine's arithmetic.
struct DpsProbeRequest {
    std::int64_t attack = 99;
    std::int64_t strength = 99;
    std::int64_t ranged = 99;
    std::int64_t magic = 99;
    std::int64_t defence = 99;
    std::int64_t hitpoints = 99;
    std::int64_t prayerLevel = 99;
    std::map<DpsEquipmentSlot, std::int64_t> equipment;
    std::string monster;  // slug, or name compared without regard to case
    DpsCombatStyle style = DpsCombatStyle::slash;
    DpsStance stance = DpsStance::accurate;
    DpsPotionPreset potion = DpsPotionPreset::none;
    DpsPrayerPreset prayer = DpsPrayerPreset::none;
    std::optional<std::string> spell;
    bool onSlayerTask = false;
    std::int64_t distanceTiles = 4;  // to the target, for chinchompas' fuses

    // Throws DpsProbeError for text that is not such an object.
    static DpsProbeRequest parse(std::string_view text);

    bool operator==(const DpsProbeRequest&) const = default;
};

}  // namespace orvane
