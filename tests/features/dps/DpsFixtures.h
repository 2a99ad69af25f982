/*
 * Builds the smallest items and monsters the damage tests need; a test then sets the bonuses or
 * attributes it is about.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dps/DpsInput.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameMonsterStats.h"

namespace orvane::testing {

// A worn item with only the fields the rules read.
inline GameItemStats dpsItem(DpsEquipmentSlot slot, std::optional<std::string> flagsJSON = std::nullopt,
                             std::string name = {}, std::optional<std::int64_t> speedTicks = std::nullopt) {
    GameItemStats item;
    // Derived from the slot, so items in different slots differ, while two for the same slot share
    // an ID.
    item.itemID = 1000 + static_cast<std::int64_t>(slot);
    item.name = std::move(name);
    item.slot = slot;
    item.speedTicks = speedTicks;
    item.flagsJSON = std::move(flagsJSON);
    return item;
}

// One level and one defence bonus serve every style, so changing the attack style keeps the
// defence roll: (100, 50) gives 109 × 114 = 12426.
inline GameMonsterStats dpsTarget(std::int64_t defenceLevel, std::int64_t styleDefence,
                                  std::optional<std::string> attributesJSON = std::nullopt) {
    GameMonsterStats target;
    target.slug = "target";
    target.name = "Target";
    target.hitpoints = 200;
    target.defenceLevel = defenceLevel;
    target.magicLevel = defenceLevel;
    target.stabDef = target.slashDef = target.crushDef = target.magicDef = target.rangedDef = styleDefence;
    target.size = 1;
    target.attributesJSON = std::move(attributesJSON);
    return target;
}

}  // namespace orvane::testing
