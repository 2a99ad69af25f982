/*
 * Tests the rules that depend on what the worn items and the target are, not on their bonuses
 * alone. Flags in the items' JSON and attributes in the target's steer the engine, which answers
 * with figures and also with texts: a reason for zero damage, the target rules applied, and notes
 * on rules that are left out or unsettled. The tests change a flag, an attribute or a name and
 * compare both kinds of answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/DpsQuiver.h"

namespace orvane {
namespace {

using testing::dpsItem;
using testing::dpsTarget;
using Slot = DpsEquipmentSlot;

// The one figure serves as both strength and accuracy, so ammunition that counts moves the maximum
// hit and the attack roll together. Only a weapon gets a speed.
GameItemStats rangedItem(Slot slot, const char* flags, const char* name, std::int64_t rangedStrength) {
    auto item = dpsItem(slot, flags, name, slot == Slot::weapon ? std::optional<std::int64_t>(5) : std::nullopt);
    item.bonuses.rangedStrength = rangedStrength;
    item.bonuses.attack.ranged = rangedStrength;
    return item;
}

// The names stay "Yew longbow" and "Dragon arrow" whatever the flags say; the flags decide what
// can be fired. A null ammoFlags leaves the ammo slot empty.
DpsInput rangedInput(const char* weaponFlags, const char* ammoFlags) {
    DpsInput input;
    input.style = DpsCombatStyle::ranged;
    input.stance = DpsStance::rapid;
    input.visibleLevels = {99, 99, 99, 99};
    input.target = dpsTarget(100, 50);
    input.equipment[Slot::weapon] = rangedItem(Slot::weapon, weaponFlags, "Yew longbow", 0);
    if (ammoFlags != nullptr) {
        input.equipment[Slot::ammo] = rangedItem(Slot::ammo, ammoFlags, "Dragon arrow", 60);
    }
    return input;
}

// Matches a part of a note, so the rest of its wording may change without breaking a test.
bool mentions(const std::vector<std::string>& notes, const std::string& part) {
    return std::any_of(notes.begin(), notes.end(), [&part](const auto& n) { return n.find(part) != std::string::npos; });
}

// The quiver counts only for a weapon that fires what it holds; a bow or
// crossbow without ammunition it can fire does not attack, and says why.
TEST(DpsGameRules, TheQuiverCountsOnlyForAWeaponThatFiresIt) {
    using Use = DpsQuiver::Use;
    struct Case {
        const char* name;
        const char* weapon;
        const char* ammo;
        Use use;
    };
    // The number after the colon is a tier, and the weapon's must be at least the ammunition's: 7
    // fires 7, 5 does not. Arrows and bolts never stand in for each other. A weapon without such a
    // flag is given the benefit of the doubt.
    const Case cases[] = {
        {"a dragon-tier bow fires dragon arrows", R"(["fires_arrows:7"])", R"(["arrow_tier:7"])", Use::counts},
        {"a yew bow cannot fire dragon arrows", R"(["fires_arrows:5"])", R"(["arrow_tier:7"])", Use::wrongAmmunition},
        {"a bow cannot fire bolts", R"(["fires_arrows:7"])", R"(["bolt_tier:1"])", Use::wrongAmmunition},
        {"a crossbow without bolts", R"(["fires_bolts:8"])", nullptr, Use::noAmmunition},
        {"a crystal bow fires nothing from the quiver", R"(["fires_no_ammo"])", R"(["arrow_tier:7"])", Use::notFired},
        {"a weapon the pack says nothing of", R"([])", R"(["arrow_tier:7"])", Use::counts},
    };
    for (const auto& c : cases) {
        const auto input = rangedInput(c.weapon, c.ammo);
        EXPECT_EQ(DpsQuiver::use(input.equipment), c.use) << c.name;
        const auto output = DpsEngine::calculate(input);
        // Only these two uses stop the attack. With notFired the weapon still shoots and just
        // ignores the quiver, so it must keep its damage and give no reason.
        const bool silent = c.use == Use::wrongAmmunition || c.use == Use::noAmmunition;
        EXPECT_EQ(output.dps == 0, silent) << c.name;
        EXPECT_EQ(output.zeroDamageReason.has_value(), silent) << c.name;
    }
    const auto wrong = DpsEngine::calculate(rangedInput(R"(["fires_arrows:5"])", R"(["arrow_tier:7"])"));
    EXPECT_EQ(wrong.zeroDamageReason, "Yew longbow cannot fire Dragon arrow.");
    EXPECT_EQ(wrong.displayMaxHit, 0);
    // Not fired, the arrows' 60 ranged strength leaves the max hit.
    const auto fired = DpsEngine::calculate(rangedInput(R"(["fires_arrows:7"])", R"(["arrow_tier:7"])"));
    const auto notFired = DpsEngine::calculate(rangedInput(R"(["fires_no_ammo"])", R"(["arrow_tier:7"])"));
    const auto without = DpsEngine::calculate(rangedInput(R"(["fires_no_ammo"])", nullptr));
    EXPECT_GT(fired.maxHit, notFired.maxHit);
    // An ignored quiver must equal an empty one in strength and in accuracy; checking one of them
    // would let the other bonus leak in.
    EXPECT_EQ(notFired.maxHit, without.maxHit);
    EXPECT_EQ(notFired.attackRoll, without.attackRoll);
}

// A target the attack cannot damage gives 0 with the game's reason; an
// immunity replaces the target's other rules, flat armour included.
TEST(DpsGameRules, ImmuneTargetsSayWhyAndReplaceTheOtherRules) {
    DpsInput input;
    input.style = DpsCombatStyle::slash;
    input.visibleLevels = {99, 99, 99, 99};
    input.equipment[Slot::weapon] = dpsItem(Slot::weapon, R"([])", "Abyssal whip", 4);
    input.equipment[Slot::weapon].bonuses.strength = 82;
    input.target = dpsTarget(100, 20, R"(["melee_immune"])");
    input.target.name = "Kraken";
    // Would add 5 to each accurate hitsplat if it were applied; the maximum hit of 0 below shows
    // that the immunity comes first.
    input.target.flatArmour = -5;
    const auto immune = DpsEngine::calculate(input);
    EXPECT_EQ(immune.dps, 0);
    EXPECT_EQ(immune.displayMaxHit, 0);
    // Immunity takes away the damage and leaves the accuracy figure as it is.
    EXPECT_GT(immune.hitChance, 0);
    EXPECT_EQ(immune.appliedTargetRules, std::vector<std::string>{"immune"});
    EXPECT_EQ(immune.zeroDamageReason, "Kraken cannot be damaged by melee.");

    input.target.attributesJSON = R"(["zulrah"])";
    input.target.name = "Zulrah";
    EXPECT_EQ(DpsEngine::calculate(input).zeroDamageReason, "Zulrah is out of melee reach: only a halberd hits it.");
    // The same weapon now reaches the target by its flag alone; its name is still that of the
    // whip.
    input.equipment[Slot::weapon].flagsJSON = R"(["polearm"])";
    const auto reached = DpsEngine::calculate(input);
    EXPECT_GT(reached.dps, 0);
    EXPECT_FALSE(reached.zeroDamageReason);
    // Negative flat armour adds to every accurate hitsplat: 24 + 5.
    EXPECT_EQ(reached.displayMaxHit, 29);
}

// The notes name the rules a loadout meets that change no figure, and the
// applied rules whose figures are not settled; never a rule that is applied.
TEST(DpsGameRules, NotesNameUnappliedAndUnsettledRulesOnly) {
    DpsInput input;
    input.style = DpsCombatStyle::crush;
    input.visibleLevels = {99, 99, 99, 99};
    input.target = dpsTarget(100, 20);
    input.equipment[Slot::weapon] = dpsItem(Slot::weapon, R"([])", "Elder maul", 6);
    input.equipment[Slot::head] = dpsItem(Slot::head, R"(["inquisitor_helm"])", "Inquisitor's great helm");
    auto output = DpsEngine::calculate(input);
    // One piece of three is a partial set, whose bonus is applied but reported as uncertain.
    // Adding body and legs clears the note.
    EXPECT_TRUE(mentions(output.uncertainRules, "inquisitor's armour")) << "a partial set";
    EXPECT_TRUE(output.notModeled.empty());
    input.equipment[Slot::body] = dpsItem(Slot::body, R"(["inquisitor_body"])", "Inquisitor's hauberk");
    input.equipment[Slot::legs] = dpsItem(Slot::legs, R"(["inquisitor_legs"])", "Inquisitor's plateskirt");
    EXPECT_TRUE(DpsEngine::calculate(input).uncertainRules.empty()) << "the full set with another weapon is settled";

    auto ranged = rangedInput(R"(["fires_bolts:8"])", R"(["bolt_tier:8"])");
    // The flags stay the same in both calls, so it is the item's name that brings up the enchanted
    // bolt note.
    ranged.equipment[Slot::ammo].name = "Ruby dragon bolts (e)";
    EXPECT_TRUE(mentions(DpsEngine::calculate(ranged).notModeled, "enchanted bolt"));
    ranged.equipment[Slot::ammo].name = "Dragon bolts";
    EXPECT_TRUE(DpsEngine::calculate(ranged).notModeled.empty());
}

}  // namespace
}  // namespace orvane
