/*
 * Builds the small set of items, monsters, hiscores and worn gear that the calculator screen's
 * tests work on. The helpers fill just the fields they take or fix, leaving the rest at their
 * defaults, and the last one loads a ready-made selection into a preview model. Times are fixed,
 * so results don't depend on the real clock.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/dps/PreviewDpsCalculatorScreenModel.h"

namespace orvane::testing {

// Strength is half the slash bonus in integer division, so 5 gives 2 and 67 gives 33. With the
// defaults an item has no slash or strength bonus and no attack speed.
inline GameItemStats dpsScreenItem(std::int64_t id, std::string name, DpsEquipmentSlot slot, std::int64_t slash = 0,
                                   std::optional<std::int64_t> speed = std::nullopt) {
    GameItemStats item;
    item.itemID = id;
    item.name = std::move(name);
    item.slot = slot;
    item.bonuses.attack.slash = slash;
    item.bonuses.strength = slash / 2;
    item.speedTicks = speed;
    return item;
}

inline GameMonsterStats dpsScreenMonster(std::string slug, std::string name,
                                         std::optional<std::string> variant = std::nullopt) {
    GameMonsterStats monster;
    monster.slug = std::move(slug);
    monster.name = std::move(name);
    monster.variant = std::move(variant);
    monster.hitpoints = 250;
    monster.defenceLevel = 100;
    monster.magicLevel = 100;
    // Equal defence against every style means that no attack style is favoured by the target's
    // bonuses.
    monster.stabDef = monster.slashDef = monster.crushDef = monster.magicDef = monster.rangedDef = 40;
    monster.size = 2;
    return monster;
}

// All five skills get the same level. Defence and Hitpoints have no entry, so a test that needs
// them must add them.
inline HiscoreSnapshot dpsScreenHiscores(std::string id, std::int64_t level) {
    HiscoreSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.fetchedAt = Instant(std::chrono::seconds(1'750'000'000));
    for (const char* skill : {"Attack", "Strength", "Ranged", "Magic", "Prayer"}) {
        HiscoreSkill entry;
        entry.name = skill;
        entry.level = level;
        snapshot.skills.push_back(entry);
    }
    return snapshot;
}

// The offset puts snapshots in order: 60 is captured a minute after the default, which itself
// matches the fetch time of the hiscores above.
inline GearSnapshot dpsScreenGearSnapshot(std::string id, std::int64_t secondsAfter = 0) {
    GearSnapshot snapshot;
    snapshot.id = std::move(id);
    snapshot.capturedAt = Instant(std::chrono::seconds(1'750'000'000 + secondsAfter));
    return snapshot;
}

// The slot is a plain number here, unlike the enum that dpsScreenItem takes.
inline GearSnapshotItem dpsScreenWorn(std::int64_t slot, std::int64_t itemID) {
    GearSnapshotItem item;
    item.slot = slot;
    item.itemID = itemID;
    item.quantity = 1;
    return item;
}

// Content of a small pack: two targets, a weak and two strong weapons, a helm.
inline void fillDpsScreenContent(PreviewDpsCalculatorScreenModel& model) {
    // The second variant is present but empty, which differs from the helper's default of no
    // variant at all.
    model.monsterStats().set({dpsScreenMonster("vorkath", "Vorkath", std::string("Post-quest")),
                              dpsScreenMonster("zulrah", "Zulrah", std::string(""))});
    // Weapons differ in slash bonus, and the godsword also in speed, at 6 ticks against 4. The
    // helm keeps the defaults, so it adds neither slash nor strength.
    model.itemStats().set({dpsScreenItem(1277, "Bronze sword", DpsEquipmentSlot::weapon, 5, 4),
                           dpsScreenItem(4151, "Abyssal whip", DpsEquipmentSlot::weapon, 82, 4),
                           dpsScreenItem(4587, "Dragon scimitar", DpsEquipmentSlot::weapon, 67, 4),
                           dpsScreenItem(11802, "Armadyl godsword", DpsEquipmentSlot::weapon, 132, 6),
                           dpsScreenItem(10828, "Helm of neitiznot", DpsEquipmentSlot::head)});
}

}  // namespace orvane::testing
