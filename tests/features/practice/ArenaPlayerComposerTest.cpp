/*
 * Checks how worn items become names of 3D models for the arena player. An item name is reduced to
 * a lower-case, hyphenated model name; if no model of that name is authored, a stock piece is
 * picked from the slot and the words in the name. The list for a whole preset is built from these
 * single answers, and slots that end up without a model are reported separately by their labels.
 */
#include "features/practice/ArenaPlayerComposer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Apostrophes, straight or curly, vanish, while a run of other punctuation or spaces becomes one
// hyphen and none is left at either end. "Dragon dagger(p++)" thus gives dragon-dagger-p, and
// accented letters are kept but lower-cased. A name with no letters or digits gives no model.
TEST(ArenaPlayerComposer, DerivesModelNamesFromItemNames) {
    const struct {
        const char* item;
        std::optional<std::string> model;
    } cases[] = {
        {"Masori mask (f)", "masori-mask-f"},
        {"Ava's assembler", "avas-assembler"},
        {"Ava\u2019s assembler", "avas-assembler"},
        {"Necklace of anguish", "necklace-of-anguish"},
        {"  Toxic   blowpipe!! ", "toxic-blowpipe"},
        {"3rd age platebody", "3rd-age-platebody"},
        {"Ahrim's hood", "ahrims-hood"},
        {"\u00c9p\u00e9e", "\u00e9p\u00e9e"},
        {"Dragon dagger(p++)", "dragon-dagger-p"},
        {"!!!", std::nullopt},
        {"", std::nullopt},
        // Never a path out of the models folder.
        {"../x", "x"},
        {"a/b\\c.d", "a-b-c-d"},
        {"..", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArenaPlayerComposer::modelName(c.item), c.model) << c.item;
    }
}

TEST(ArenaPlayerComposer, ListsThePresetsWornItemsInSlotOrder) {
    // Items 5 and 6 share a name on purpose: worn as body and shield, they resolve to the same
    // model, which must appear once in the list.
    const std::map<std::int64_t, std::string> names{
        {1, "Masori mask (f)"}, {2, "Twisted bow"},     {3, "Dragon arrow"},  {4, "Ring of suffering (i)"},
        {5, "Masori body (f)"}, {6, "Masori body (f)"}, {7, "Pegasian boots"}};
    DpsLoadoutPreset preset;
    // The slots are given out of order so that the expected order must come from the composer. Id
    // 99 has no entry in the names, which leaves the gloves without a model.
    preset.loadout = {{DpsEquipmentSlot::boots, 7},  {DpsEquipmentSlot::ammo, 3},   {DpsEquipmentSlot::ring, 4},
                      {DpsEquipmentSlot::weapon, 2}, {DpsEquipmentSlot::head, 1},   {DpsEquipmentSlot::body, 5},
                      {DpsEquipmentSlot::shield, 6}, {DpsEquipmentSlot::gloves, 99}};
    // Authored pieces by their own name, the rest as the stock piece of their slot and look.
    EXPECT_EQ(ArenaPlayerComposer::gearModelNames(preset, names),
              (std::vector<std::string>{"masori-mask-f", "gear-bow-plain", "masori-body-f", "pegasian-boots"}));
    // Gloves are missing for want of a name, ring and ammo because those slots have no drawn piece
    // even when the item is known.
    EXPECT_EQ(ArenaPlayerComposer::undrawnSlots(preset, names), (std::vector<std::string>{"Gloves", "Ring", "Ammo"}));
    EXPECT_TRUE(ArenaPlayerComposer::undrawnSlots(std::nullopt, names).empty());
}

TEST(ArenaPlayerComposer, EveryWornSlotGetsAStockPieceOfItsLook) {
    struct Case {
        DpsEquipmentSlot slot;
        const char* item;
        std::optional<std::string> model;
    };
    // The middle part of a stock name comes from the slot or weapon kind, the last from a material
    // or look word, with plain when none matches: "Rune scimitar" gives gear-sword-rune and
    // "Abyssal whip" gives gear-whip-plain.
    const Case cases[] = {
        {DpsEquipmentSlot::head, "Rune full helm", "gear-helm-rune"},
        {DpsEquipmentSlot::head, "Neitiznot faceguard", "gear-helm-plain"},
        {DpsEquipmentSlot::body, "Black d'hide body", "gear-body-leather"},  // hide before metal
        {DpsEquipmentSlot::body, "Dragon platebody", "gear-body-dragon"},
        {DpsEquipmentSlot::legs, "Ancestral robe bottom", "gear-legs-cloth"},
        {DpsEquipmentSlot::shield, "Dragonfire shield", "gear-shield-dragon"},
        {DpsEquipmentSlot::cape, "Infernal cape", "gear-cape-obsidian"},
        {DpsEquipmentSlot::amulet, "Amulet of fury", "gear-neck-gold"},
        {DpsEquipmentSlot::gloves, "Barrows gloves", "gear-gloves-plain"},
        {DpsEquipmentSlot::boots, "Adamant boots", "gear-boots-adamant"},
        {DpsEquipmentSlot::weapon, "Abyssal whip", "gear-whip-plain"},
        {DpsEquipmentSlot::weapon, "Dragon crossbow", "gear-crossbow-dragon"},
        {DpsEquipmentSlot::weapon, "Armadyl godsword", "gear-two-handed-white"},
        {DpsEquipmentSlot::weapon, "Elder maul", "gear-blunt-plain"},
        {DpsEquipmentSlot::weapon, "Trident of the swamp", "gear-staff-plain"},
        {DpsEquipmentSlot::weapon, "Scythe of vitur", "gear-polearm-plain"},
        {DpsEquipmentSlot::weapon, "Dragon claws", "gear-claws-dragon"},
        {DpsEquipmentSlot::weapon, "Dragon dagger(p++)", "gear-dagger-dragon"},
        {DpsEquipmentSlot::weapon, "Rune scimitar", "gear-sword-rune"},
        {DpsEquipmentSlot::weapon, "Dragon dart", "gear-thrown-dragon"},
        {DpsEquipmentSlot::weapon, "Toxic blowpipe", "toxic-blowpipe"},  // its own model
        {DpsEquipmentSlot::ring, "Ring of suffering (i)", std::nullopt},
        {DpsEquipmentSlot::ammo, "Dragon arrow", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArenaPlayerComposer::wornModelName(c.slot, c.item), c.model) << c.item;
    }
}

TEST(ArenaPlayerComposer, WearsTheDefaultKitOnlyWithoutAPreset) {
    EXPECT_EQ(ArenaPlayerComposer::gearModelNames(std::nullopt, {}),
              (std::vector<std::string>{"masori-mask-f", "masori-body-f", "masori-chaps-f", "necklace-of-anguish",
                                        "avas-assembler", "zaryte-vambraces", "pegasian-boots", "toxic-blowpipe"}));
    DpsLoadoutPreset unnamed;
    // Item 1 has no name in the map passed below and item 4 sits in a slot that is not drawn, so a
    // chosen preset can yield nothing. It must stay empty and not fall back to the default kit.
    unnamed.loadout = {{DpsEquipmentSlot::head, 1}, {DpsEquipmentSlot::ring, 4}};
    EXPECT_TRUE(ArenaPlayerComposer::gearModelNames(unnamed, {{4, "Ring of suffering"}}).empty());
    EXPECT_TRUE(ArenaPlayerComposer::gearModelNames(DpsLoadoutPreset{}, {}).empty());
}

}  // namespace
}  // namespace orvane
