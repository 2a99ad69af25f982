/*
 * Supplies the lane input controls with their options, keys and labels, and turns a pick back into
 * a lane. Functions that edit take the lane by value and return the changed copy, so the caller
 * has to store the result. For attack styles, weaponStyles lists the options, selectedStyleKey
 * finds the lane's current one, and choosingStyleKey writes a picked key back. The lane keeps
 * enums while options keep stored text, so the two are matched through lowercased text. Only
 * WeaponChangeWatch carries state from call to call.
 */
#include "features/dps/DpsLaneInputsContent.h"

#include <algorithm>

#include <fmt/format.h>

#include "features/dps/AmmoSlotLogic.h"
#include "features/dps/DpsModifierSupport.h"
#include "foundation/EnumText.h"
#include "foundation/UnicodeCase.h"

namespace orvane::DpsLaneInputsContent {

namespace {

// An empty slot and a worn item without stats both give nullopt, so callers can't tell them apart.
std::optional<GameItemStats> laneSlotStats(const DpsLaneState& lane, DpsEquipmentSlot slot,
                                           const ItemStatsByID& itemStatsByID) {
    const auto worn = lane.loadout.find(slot);
    if (worn == lane.loadout.end()) {
        return std::nullopt;
    }
    const auto stats = itemStatsByID.find(worn->second);
    if (stats == itemStatsByID.end()) {
        return std::nullopt;
    }
    return stats->second;
}

// Only the option's side is lowercased, so a match relies on the enums' raw values being lower
// case. The option's name plays no part because the lane doesn't hold it.
bool laneOptionMatches(const DpsAttackStyleOption& option, const DpsLaneState& lane) {
    return DpsModifierSupport::lowercased(option.type) == rawValue(lane.style) &&
           DpsModifierSupport::lowercased(option.stance) == rawValue(lane.stance);
}

}  // namespace

const std::vector<LevelField>& levelFields() {
    // Member pointers let one loop read and write each level of any lane. The table is static, so
    // the returned reference stays valid.
    static const std::vector<LevelField> fields{
        {"Attack", &DpsLaneState::attackLevel}, {"Strength", &DpsLaneState::strengthLevel},
        {"Ranged", &DpsLaneState::rangedLevel}, {"Magic", &DpsLaneState::magicLevel},
        {"Prayer", &DpsLaneState::prayerLevel},
    };
    return fields;
}

std::optional<GameItemStats> equippedWeapon(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID) {
    return laneSlotStats(lane, DpsEquipmentSlot::weapon, itemStatsByID);
}

std::vector<DpsAttackStyleOption> weaponStyles(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID) {
    const auto weapon = equippedWeapon(lane, itemStatsByID);
    return weapon ? attackStyles(*weapon) : std::vector<DpsAttackStyleOption>{};
}

std::string styleKey(const DpsAttackStyleOption& option) {
    return option.name + "|" + option.type + "|" + option.stance;
}

std::string selectedStyleKey(const std::vector<DpsAttackStyleOption>& options, const DpsLaneState& lane) {
    // Options that share type and stance look the same from the lane, so the first one is
    // selected.
    for (const auto& option : options) {
        if (laneOptionMatches(option, lane)) {
            return styleKey(option);
        }
    }
    // This fallback, such as "slash|accurate", has one bar where styleKey writes at least two,
    // which keeps it from equalling an option's key.
    return fmt::format("{}|{}", rawValue(lane.style), rawValue(lane.stance));
}

std::string styleKeyLabel(const std::vector<DpsAttackStyleOption>& options, const std::string& key) {
    for (const auto& option : options) {
        if (styleKey(option) == key) {
            return option.name;
        }
    }
    return key;
}

DpsLaneState choosingStyleKey(DpsLaneState lane, const std::vector<DpsAttackStyleOption>& options,
                              const std::string& key) {
    const auto chosen =
        std::find_if(options.begin(), options.end(), [&key](const auto& option) { return styleKey(option) == key; });
    if (chosen == options.end()) {
        return lane;
    }
    // Style and stance are applied separately; text that doesn't resolve leaves the lane's old
    // value for that half.
    if (const auto style = chosen->resolvedStyle()) {
        lane.style = *style;
    }
    if (const auto stance = chosen->resolvedStance()) {
        lane.stance = *stance;
    }
    return lane;
}

std::string stanceLabel(DpsStance stance) {
    std::string text(rawValue(stance));
    bool afterLetter = false;
    for (char& c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter) {
            // In ASCII, bit 0x20 is the only difference between the cases: 'd' (0x64) with it
            // cleared is 'D' (0x44). The letter test above keeps other characters, such as '_',
            // from being altered.
            c = afterLetter ? static_cast<char>(c | 0x20) : static_cast<char>(c & ~0x20);
        }
        // A non-letter resets the flag, so in "defensive_autocast" the 'a' after the underscore is
        // raised like the first 'd'.
        afterLetter = letter;
    }
    return text;
}

std::string_view prayerLabel(DpsPrayerPreset prayer) {
    // With no default case, compilers can warn when a new preset lacks a label. The return after
    // the switch covers values outside the enum.
    switch (prayer) {
        case DpsPrayerPreset::none:
            return "None";
        case DpsPrayerPreset::piety:
            return "Piety";
        case DpsPrayerPreset::rigour:
            return "Rigour";
        case DpsPrayerPreset::augury:
            return "Augury";
    }
    return "None";
}

std::string_view potionLabel(DpsPotionPreset potion) {
    switch (potion) {
        case DpsPotionPreset::none:
            return "None";
        case DpsPotionPreset::superCombat:
            return "Super combat";
        case DpsPotionPreset::divineSuperCombat:
            return "Divine super combat";
        case DpsPotionPreset::ranging:
            return "Ranging";
        case DpsPotionPreset::divineRanging:
            return "Divine ranging";
        case DpsPotionPreset::magic:
            return "Magic";
        case DpsPotionPreset::divineMagic:
            return "Divine magic";
        case DpsPotionPreset::saturatedHeart:
            return "Saturated heart";
        case DpsPotionPreset::smellingSalts:
            return "Smelling salts";
        case DpsPotionPreset::overloadNMZ:
            return "Overload (NMZ)";
    }
    return "None";
}

std::vector<std::string> spellOptions(const std::vector<GameSpell>& spells) {
    std::vector<std::string> options{std::string()};
    for (const auto& spell : spells) {
        options.push_back(spell.slug);
    }
    return options;
}

std::string spellLabel(const std::string& slug, const std::vector<GameSpell>& spells) {
    if (slug.empty()) {
        return "Powered staff / none";
    }
    for (const auto& spell : spells) {
        if (spell.slug == slug) {
            return spell.name;
        }
    }
    return slug;
}

// Both ends are included: 0 becomes 1 and 120 becomes 99.
std::int64_t clampedLevel(std::int64_t level) { return std::clamp<std::int64_t>(level, 1, 99); }

std::optional<BoostChip> boostChip(const std::string& skill, std::int64_t typed,
                                   const std::map<std::string, std::int64_t>& boosted) {
    const auto found = boosted.find(skill);
    // A boosted level equal to or below the typed one gives no chip: with 118 boosted, typing 99
    // shows it and typing 118 doesn't. The skill must be spelled as in the map, since only the
    // identifier is lowercased.
    if (found == boosted.end() || typed >= found->second) {
        return std::nullopt;
    }
    return BoostChip{fmt::format("boosted {}", found->second), "dps-boost-chip-" + unicodeLowercased(skill),
                     fmt::format("{} boosted {}", skill, found->second)};
}

std::vector<std::vector<DpsEquipmentSlot>> gridRows(int columnCount) {
    // The bound is applied before the cast, because a negative count would turn into a huge
    // unsigned one.
    const auto columns = static_cast<std::size_t>(std::max(columnCount, 1));
    std::vector<std::vector<DpsEquipmentSlot>> rows;
    for (const auto& [slot, raw] : EnumText<DpsEquipmentSlot>::values) {
        // A row is opened only when a slot is waiting for it, so the last row may be short but is
        // never empty; seven slots in three columns would give 3, 3 and 1. Testing rows.empty()
        // first keeps back() off an empty vector.
        if (rows.empty() || rows.back().size() == columns) {
            rows.emplace_back();
        }
        rows.back().push_back(slot);
    }
    return rows;
}

DpsLaneState writingSlot(DpsLaneState lane, DpsEquipmentSlot slot, std::int64_t itemID) {
    // An empty slot is a missing key, not a stored 0, so that loadouts compared as whole maps stay
    // equal. Erasing a slot that is already empty does nothing.
    if (itemID == 0) {
        lane.loadout.erase(slot);
    } else {
        lane.loadout[slot] = itemID;
    }
    return lane;
}

std::optional<std::string> ammoWarning(const DpsLaneState& lane, const ItemStatsByID& itemStatsByID) {
    return AmmoSlotLogic::incompatibilityMessage(laneSlotStats(lane, DpsEquipmentSlot::weapon, itemStatsByID),
                                                 laneSlotStats(lane, DpsEquipmentSlot::ammo, itemStatsByID));
}

bool WeaponChangeWatch::changed(std::optional<std::int64_t> weaponID) {
    // A separate flag is needed because nullopt is a real state of last_, meaning no weapon, and
    // can't also mean "not looked yet".
    if (!seen_) {
        seen_ = true;
        last_ = weaponID;
        return false;
    }
    if (last_ == weaponID) {
        return false;
    }
    // Reporting a change also uses it up: looks at 5, 5, nullopt, nullopt answer false, false,
    // true, false. Ask once per update and keep the answer.
    last_ = weaponID;
    return true;
}

}  // namespace orvane::DpsLaneInputsContent
