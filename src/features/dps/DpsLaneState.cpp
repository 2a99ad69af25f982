/*
 * Turns one lane's choices into the engine's input and converts the lane to and from its saved
 * form. For a calculation, engineInput looks up the stats of the worn items, requires a target and
 * a weapon with an attack speed, then fills in clamped levels and the potion and prayer boosts.
 * syncAttackStyleFromWeapon corrects style and stance in place, so it has to run after a weapon
 * change and before engineInput, which takes both as they stand.
 */
#include "features/dps/DpsLaneState.h"

#include <algorithm>

#include "features/dps/DpsAttackStyleOption.h"
#include "features/dps/SpellCatalog.h"

namespace orvane {

namespace {

// Stored presets and files may carry any number; the engine's arithmetic
// is only defined for real levels.
std::int64_t laneEngineLevel(std::int64_t level) { return std::clamp<std::int64_t>(level, 1, 99); }

}  // namespace

// A worn id without stats is left out of the result, so its slot looks empty to the engine. The
// lane's own loadout keeps the id.
DpsWornItems DpsLaneState::resolvedLoadout(const ItemStatsByID& itemStatsByID) const {
    DpsWornItems worn;
    for (const auto& [slot, itemID] : loadout) {
        if (const auto found = itemStatsByID.find(itemID); found != itemStatsByID.end()) {
            worn[slot] = found->second;
        }
    }
    return worn;
}

std::optional<DpsInput> DpsLaneState::engineInput(const std::optional<GameMonsterStats>& monster,
                                                  const ItemStatsByID& itemStatsByID,
                                                  const std::vector<GameSpell>& spells) const {
    if (!monster) {
        return std::nullopt;
    }
    auto equipment = resolvedLoadout(itemStatsByID);
    const auto weapon = equipment.find(DpsEquipmentSlot::weapon);
    // This runs on the resolved gear, not the raw loadout, so a weapon that is worn but has no
    // stats stops the calculation just as an empty weapon slot does.
    if (weapon == equipment.end() || !weapon->second.speedTicks) {
        return std::nullopt;
    }
    DpsInput input;
    input.style = style;
    input.stance = stance;
    // Clamped only on the way out: a stored 120 reaches the engine as 99 and a 0 as 1, while the
    // lane keeps its own number.
    input.visibleLevels = {.attack = laneEngineLevel(attackLevel),
                           .strength = laneEngineLevel(strengthLevel),
                           .ranged = laneEngineLevel(rangedLevel),
                           .magic = laneEngineLevel(magicLevel)};
    input.potion = potionBoost(potion);
    input.prayer = prayerBoost(prayer);
    input.equipment = std::move(equipment);
    // The slug outlives a switch to another style, so it must not reach the engine unless the lane
    // casts magic.
    if (style == DpsCombatStyle::magic && spellSlug) {
        input.spell = SpellCatalog::choice(*spellSlug, spells);
    }
    input.target = *monster;
    input.onSlayerTask = onSlayerTask;
    // The lane has no wilderness setting, so the engine is told no for every lane.
    input.inWilderness = false;
    return input;
}

// Without a worn weapon, its stats or any styles there is nothing to match against, and the lane's
// choice stays.
void DpsLaneState::syncAttackStyleFromWeapon(const ItemStatsByID& itemStatsByID) {
    const auto weapon = loadout.find(DpsEquipmentSlot::weapon);
    if (weapon == loadout.end()) {
        return;
    }
    const auto stats = itemStatsByID.find(weapon->second);
    if (stats == itemStatsByID.end()) {
        return;
    }
    const auto options = attackStyles(stats->second);
    if (options.empty()) {
        return;
    }
    for (const auto& option : options) {
        // Both must match within one option. A style from one option and a stance from another is
        // not a valid pair.
        if (option.resolvedStyle() == style && option.resolvedStance() == stance) {
            return;
        }
    }
    // Keeping the style and changing only the stance is preferred; the weapon's first option is
    // the fallback.
    const auto sameStyle = std::find_if(options.begin(), options.end(),
                                        [this](const DpsAttackStyleOption& o) { return o.resolvedStyle() == style; });
    const auto& chosen = sameStyle != options.end() ? *sameStyle : options.front();
    if (sameStyle == options.end()) {
        // An option may resolve to no style or no stance; the lane then keeps its old value for
        // that part.
        if (const auto firstStyle = chosen.resolvedStyle()) {
            style = *firstStyle;
        }
    }
    if (const auto chosenStance = chosen.resolvedStance()) {
        stance = *chosenStance;
    }
}

DpsLoadoutEditorSnapshot DpsLaneState::editorSnapshot() const {
    return {.style = style,
            .stance = stance,
            .attackLevel = attackLevel,
            .strengthLevel = strengthLevel,
            .rangedLevel = rangedLevel,
            .magicLevel = magicLevel,
            .prayerLevel = prayerLevel,
            .prayer = std::string(rawValue(prayer)),
            .potion = std::string(rawValue(potion)),
            .spell = spellSlug,
            .onSlayerTask = onSlayerTask,
            .loadout = loadout};
}

// The reverse of editorSnapshot. Levels, spell and loadout are taken unchecked; an absent spell
// clears the lane's.
void DpsLaneState::setEditorSnapshot(const DpsLoadoutEditorSnapshot& snapshot) {
    style = snapshot.style;
    stance = snapshot.stance;
    attackLevel = snapshot.attackLevel;
    strengthLevel = snapshot.strengthLevel;
    rangedLevel = snapshot.rangedLevel;
    magicLevel = snapshot.magicLevel;
    prayerLevel = snapshot.prayerLevel;
    if (const auto read = dpsPrayerPreset(snapshot.prayer)) {
        prayer = *read;
    }
    if (const auto read = dpsPotionPreset(snapshot.potion)) {
        potion = *read;
    } else if (snapshot.potion == "superRanging") {
        potion = DpsPotionPreset::ranging;
    } else if (snapshot.potion == "superMagic") {
        potion = DpsPotionPreset::magic;
    }
    spellSlug = snapshot.spell;
    onSlayerTask = snapshot.onSlayerTask;
    loadout = snapshot.loadout;
}

}  // namespace orvane
