#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "features/dps/DpsStance.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// A lane in the flat form the presets row saves and applies; prayer and
// potion as their stored texts.
struct DpsLoadoutEditorSnapshot {
    DpsCombatStyle style = DpsCombatStyle::slash;
    DpsStance stance = DpsStance::accurate;
    std::int64_t attackLevel = 75;
    std::int64_t strengthLevel = 75;
    std::int64_t rangedLevel = 75;
    std::int64_t magicLevel = 75;
    std::int64_t prayerLevel = 70;
    std::string prayer;
    std::string potion;
    std::optional<std::string> spell;
    bool onSlayerTask = false;
    std::map<DpsEquipmentSlot, std::int64_t> loadout;

    friend bool operator==(const DpsLoadoutEditorSnapshot&, const DpsLoadoutEditorSnapshot&) = default;
};

}  // namespace orvane
