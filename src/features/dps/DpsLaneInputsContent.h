#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/dps/DpsAttackStyleOption.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/DpsPotionPreset.h"
#include "features/dps/DpsPrayerPreset.h"
#include "features/dps/DpsStance.h"
#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameSpell.h"

namespace orvane {

// What the lane input stack derives from a lane: the weapon's attack
// styles and their keys, labels, level bounds, boost chips and the
// equipment grid. Pure.
namespace DpsLaneInputsContent {

using ItemStatsByID = std::map<std::int64_t, GameItemStats>;

struct LevelField {
    std::string title;  // also the skill its boost is looked up under
    std::int64_t DpsLaneState::*field;
};

struct BoostChip {
    std::string text;                // "boosted 118"
    std::string identifier;          // "dps-boost-chip-strength"
    std::string accessibilityLabel;  // "Strength boosted 118"

    friend bool operator==(const BoostChip&, const BoostChip&) = default;
};

// Attack, Strength, Ranged, Magic, Prayer.
const std::vector<LevelField>& levelFields();

std::optional<GameItemStats> equippedWeapon(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID);
// Empty without a weapon, its stats, its styles or when they do not decode.
std::vector<DpsAttackStyleOption> weaponStyles(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID);
// "name|type|stance" as stored.
std::string styleKey(const DpsAttackStyleOption& option);
// The first option matching the lane, else "style|stance" (never an option's key).
std::string selectedStyleKey(const std::vector<DpsAttackStyleOption>& options, const DpsLaneState& lane);
// The name of the first option with the key, else the key itself.
std::string styleKeyLabel(const std::vector<DpsAttackStyleOption>& options, const std::string& key);
// The lane with the first option of that key applied; unchanged when no option has it.
DpsLaneState choosingStyleKey(DpsLaneState lane, const std::vector<DpsAttackStyleOption>& options,
                              const std::string& key);

// "Defensive_Autocast": each letter after a non-letter upper case, the rest lower.
std::string stanceLabel(DpsStance stance);
std::string_view prayerLabel(DpsPrayerPreset prayer);
std::string_view potionLabel(DpsPotionPreset potion);
// "" first, then every spell's slug in the model's order.
std::vector<std::string> spellOptions(const std::vector<GameSpell>& spells);
// "Powered staff / none" for "", the spell's name, else the slug.
std::string spellLabel(const std::string& slug, const std::vector<GameSpell>& spells);

std::int64_t clampedLevel(std::int64_t level);
// Only when the companion reports more than the typed level.
std::optional<BoostChip> boostChip(const std::string& skill, std::int64_t typed,
                                   const std::map<std::string, std::int64_t>& boosted);

// The slots row by row; a count below 1 is read as 1.
std::vector<std::vector<DpsEquipmentSlot>> gridRows(int columnCount);
// 0 empties the slot; anything else is stored.
DpsLaneState writingSlot(DpsLaneState lane, DpsEquipmentSlot slot, std::int64_t itemID);
std::optional<std::string> ammoWarning(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID);

// Tells a change of the weapon from the first look at it, so the style
// resync runs once per change and never on first display.
class WeaponChangeWatch {
public:
    bool changed(std::optional<std::int64_t> weaponID);

private:
    bool seen_ = false;
    std::optional<std::int64_t> last_;
};

}  // namespace DpsLaneInputsContent

}  // namespace orvane
