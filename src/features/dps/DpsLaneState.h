#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/DpsInput.h"
#include "features/dps/DpsLoadoutEditorSnapshot.h"
#include "features/dps/DpsPotionPreset.h"
#include "features/dps/DpsPrayerPreset.h"
#include "features/dps/DpsStance.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameMonsterStats.h"
#include "records/dps/GameSpell.h"

namespace orvane {

// One calculator lane: everything a loadout is calculated with. Levels are
// not range-checked here; the engine input clamps them.
struct DpsLaneState {
    using ItemStatsByID = std::map<std::int64_t, GameItemStats>;

    DpsCombatStyle style = DpsCombatStyle::slash;
    DpsStance stance = DpsStance::accurate;
    std::int64_t attackLevel = 75;
    std::int64_t strengthLevel = 75;
    std::int64_t rangedLevel = 75;
    std::int64_t magicLevel = 75;
    std::int64_t prayerLevel = 70;  // shown and saved; the engine never reads it
    DpsPrayerPreset prayer = DpsPrayerPreset::piety;
    DpsPotionPreset potion = DpsPotionPreset::superCombat;
    std::optional<std::string> spellSlug;
    bool onSlayerTask = false;
    std::map<DpsEquipmentSlot, std::int64_t> loadout;

    // The stats of every worn item that has them, by slot.
    DpsWornItems resolvedLoadout(const ItemStatsByID& itemStatsByID) const;
    // Nothing without a target or a weapon whose stats give an attack speed.
    std::optional<DpsInput> engineInput(const std::optional<GameMonsterStats>& monster,
                                        const ItemStatsByID& itemStatsByID, const std::vector<GameSpell>& spells) const;
    // Keeps style and stance among the equipped weapon's attack styles.
    void syncAttackStyleFromWeapon(const ItemStatsByID& itemStatsByID);

    DpsLoadoutEditorSnapshot editorSnapshot() const;
    // Unknown prayer and potion texts keep the lane's choice; the older
    // potion keys "superRanging" and "superMagic" still read.
    void setEditorSnapshot(const DpsLoadoutEditorSnapshot& snapshot);

    friend bool operator==(const DpsLaneState&, const DpsLaneState&) = default;
};

}  // namespace orvane
