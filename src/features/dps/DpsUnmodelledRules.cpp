/*
 * Builds the notes that go with a calculation by testing the loadout and target against a row of
 * separate conditions. One function lists rules left out of the figures, the other rules applied
 * on unsettled numbers. Item and spell names are lowercased first, so the texts they are compared
 * with must be lower case. The checks do not exclude each other: one input can raise several
 * notes, which come out in the order of the checks.
 */
#include "features/dps/DpsUnmodelledRules.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "features/dps/DpsModifierSupport.h"
#include "features/dps/ElementalSpells.h"
#include "features/dps/modifiers/DemonbaneModifier.h"
#include "features/dps/modifiers/KerisAmascutModifier.h"
#include "features/dps/modifiers/SlayerHelmModifier.h"
#include "features/dps/modifiers/VirtusModifier.h"

namespace orvane::DpsUnmodelledRules {

namespace {

// An empty slot gives an empty name, which equals none of the names tested below and starts with
// none of the prefixes.
std::string wornName(const DpsInput& input, DpsEquipmentSlot slot) {
    const auto item = input.equipment.find(slot);
    return item == input.equipment.end() ? std::string() : DpsModifierSupport::lowercased(item->second.name);
}

bool startsWithAny(const std::string& text, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&text](std::string_view p) { return text.starts_with(p); });
}

// A Barrows brother's helm, body, legs and weapon, at any charge.
bool fullBarrowsSet(const DpsInput& input, std::string_view brother) {
    for (const auto slot : {DpsEquipmentSlot::head, DpsEquipmentSlot::body, DpsEquipmentSlot::legs,
                            DpsEquipmentSlot::weapon}) {
        // One piece of another name, or an empty slot, is enough to fail the set.
        if (!wornName(input, slot).starts_with(brother)) {
            return false;
        }
    }
    return true;
}

// The attributes are held as JSON text and parsed anew on each call; the conditions below put this
// test last, so it runs only when the rest of its condition holds.
bool targetHas(const DpsInput& input, const char* attribute) {
    return DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains(attribute);
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::vector<std::string> notes(const DpsInput& input) {
    std::vector<std::string> out;
    const std::string weapon = wornName(input, DpsEquipmentSlot::weapon);
    const std::string ammo = wornName(input, DpsEquipmentSlot::ammo);
    const bool ranged = input.style == DpsCombatStyle::ranged;
    const bool magic = input.style == DpsCombatStyle::magic;
    // Without a spell this is empty, so the spell tests below fail without a check of their own.
    const std::string spell = input.spell ? DpsModifierSupport::lowercased(input.spell->name) : std::string();
    if (ranged && ammo.find("bolts (e)") != std::string::npos) {
        out.emplace_back("enchanted bolt effects");
    }
    if (fullBarrowsSet(input, "dharok's") && isMelee(input.style)) {
        out.emplace_back("Dharok's set effect");
    }
    if (fullBarrowsSet(input, "verac's") && isMelee(input.style)) {
        out.emplace_back("Verac's set effect");
    }
    // Karil's and Ahrim's sets count only with this amulet, while Dharok's and Verac's above need
    // the four pieces alone.
    const bool damned = wornName(input, DpsEquipmentSlot::amulet).starts_with("amulet of the damned");
    if (damned && fullBarrowsSet(input, "karil's") && ranged) {
        out.emplace_back("Karil's set effect");
    }
    if (damned && fullBarrowsSet(input, "ahrim's") && magic) {
        out.emplace_back("Ahrim's set effect");
    }
    // The space keeps the match to a last word of bolt, as in fire bolt.
    if (magic && spell.ends_with(" bolt") && wornName(input, DpsEquipmentSlot::gloves) == "chaos gauntlets") {
        out.emplace_back("chaos gauntlets' bolt bonus");
    }
    if (magic && spell == "magic dart") {
        out.emplace_back("Magic Dart's max hit");
    }
    if (magic && spell.find("demonbane") != std::string::npos && targetHas(input, "demon")) {
        out.emplace_back("demonbane spells' accuracy and Mark of Darkness");
    }
    // Here the whole name must match, so a version with a suffix gives no note; the revenant
    // weapons below go by prefix and accept one.
    if (weapon == "dragon hunter wand" && targetHas(input, "dragon")) {
        out.emplace_back("dragon hunter wand against dragons");
    }
    if (weapon == "scorching bow" && targetHas(input, "demon")) {
        out.emplace_back("scorching bow against demons");
    }
    if (startsWithAny(weapon, {"craw's bow", "webweaver bow", "viggora's chainmace", "ursine chainmace",
                               "thammaron's sceptre", "accursed sceptre"})) {
        out.emplace_back("revenant weapons' Wilderness bonus");
    }
    // Only these three tiers count; a strike or surge gives no note.
    if (magic && weapon == "twinflame staff" &&
        (spell.ends_with(" bolt") || spell.ends_with(" blast") || spell.ends_with(" wave"))) {
        out.emplace_back("twinflame staff's second hitsplat");
    }
    if (ranged && wornName(input, DpsEquipmentSlot::cape).starts_with("dizana's")) {
        out.emplace_back("Dizana's quiver's ranged bonus");
    }
    if (weapon == "dawnbringer" && targetHas(input, "verzik_phase_1")) {
        out.emplace_back("Dawnbringer against Verzik's first phase");
    }
    return out;
}

std::vector<std::string> uncertainNotes(const DpsInput& input, const std::vector<std::string>& targetRules) {
    std::vector<std::string> out;
    // The rule is built only to ask whether it applies, so the note follows the rule's own
    // condition instead of a second copy of it.
    if (KerisAmascutModifier("keris_amascut_outside_toa").applies(input) && isMelee(input.style)) {
        out.emplace_back("keris partisan of amascut: its loss outside the Tombs of Amascut has no settled source");
    }
    // No value means no note, and 100 and 70 count as settled; 120, say, raises it.
    if (const auto v = DemonbaneModifier::vulnerability(input); v && *v != 100 && *v != 70) {
        out.emplace_back("this demon's demonbane vulnerability has no settled source");
    }
    if (VirtusModifier("virtus").applies(input)) {
        out.emplace_back("virtus robes' ancient-spell damage has no settled source");
    }
    if (SlayerHelmModifier::addsBaneIntoRangedMax(input)) {
        out.emplace_back("dragon hunter crossbow with an imbued slayer helmet: the accuracy may add as the max hit does");
    }
    // The level tested is the visible one plus the potion's boost. For fire wave, which needs 75,
    // a visible 70 with a boost of 4 gives 74 and raises the note, while a boost of 5 does not.
    if (input.style == DpsCombatStyle::magic && input.spell &&
        ElementalSpells::castBelowOwnLevel(*input.spell, input.visibleLevels.magic +
                                                             input.potion.accuracyBoost(input.visibleLevels.magic,
                                                                                        DpsCombatStyle::magic))) {
        out.emplace_back("the spell needs a higher magic level: its max hit is its tier's at your level");
    }
    if (contains(targetRules, "flat_armour")) {
        out.emplace_back("flat armour has no settled source");
    }
    if (contains(targetRules, "verzik_phase_1")) {
        out.emplace_back("Verzik's first-phase damage limit has no settled source");
    }
    if (contains(targetRules, "olm_part")) {
        out.emplace_back("the Great Olm's third of the damage has no settled source");
    }
    // The immune id alone is not enough: the target must also carry the magic_fifth attribute.
    if (contains(targetRules, "magic_division") ||
        (contains(targetRules, "immune") && targetHas(input, "magic_fifth"))) {
        out.emplace_back("Tekton's resistances have no settled source");
    }
    return out;
}

}  // namespace orvane::DpsUnmodelledRules
