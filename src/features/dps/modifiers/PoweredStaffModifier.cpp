/*
 * Recognises staves that attack with a built-in spell and supplies the numbers such an attack
 * needs. Two separate questions come first: isPoweredStaff decides whether the weapon counts, and
 * formulaFamily decides which formula it follows. A weapon can pass the first and still have no
 * family, in which case transform only leaves a note. The static functions serve the magic rolls,
 * while transform itself touches nothing but notes and procs.
 */
#include "features/dps/modifiers/PoweredStaffModifier.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

}  // namespace

bool PoweredStaffModifier::isPoweredStaff(const GameItemStats& item) {
    if (DpsModifierSupport::parsedJSONStringArray(item.flagsJSON).contains("powered_staff")) {
        return true;
    }
    const std::string name = DpsModifierSupport::lowercased(item.name);
    return contains(name, "trident of the seas") || contains(name, "trident of the swamp") ||
           contains(name, "sanguinesti") || contains(name, "tumeken's shadow") || contains(name, "tumekens shadow");
}

// Flags are tried before the name, so a flag wins when the two disagree. A family does not imply
// isPoweredStaff, which ignores these family flags, so both have to be checked.
std::optional<PoweredStaffModifier::FormulaFamily> PoweredStaffModifier::formulaFamily(const GameItemStats& item) {
    const auto& flags = DpsModifierSupport::parsedJSONStringArray(item.flagsJSON);
    if (flags.contains("shadow")) {
        return FormulaFamily::shadow;
    }
    if (flags.contains("trident_seas")) {
        return FormulaFamily::seas;
    }
    if (flags.contains("trident_swamp")) {
        return FormulaFamily::swamp;
    }
    if (flags.contains("sanguinesti")) {
        return FormulaFamily::sanguinesti;
    }
    const std::string name = DpsModifierSupport::lowercased(item.name);
    // Testing the two words apart covers the spellings with and without the apostrophe.
    if (contains(name, "tumeken") && contains(name, "shadow")) {
        return FormulaFamily::shadow;
    }
    if (contains(name, "trident of the seas")) {
        return FormulaFamily::seas;
    }
    if (contains(name, "trident of the swamp")) {
        return FormulaFamily::swamp;
    }
    if (contains(name, "sanguinesti")) {
        return FormulaFamily::sanguinesti;
    }
    return std::nullopt;
}

std::int64_t PoweredStaffModifier::baseMaxHit(FormulaFamily family, std::int64_t visibleMagic) {
    // At 75 magic k is 25, which gives 20 for seas, 23 for swamp, 25 for sanguinesti and 26 for
    // shadow. A negative level counts as 0.
    const std::int64_t k = std::max<std::int64_t>(0, visibleMagic) / 3;
    // The fixed values below 18 are what the two formulas give at 18 itself (k = 6: 1 and 4), so
    // their maximum never falls lower.
    const bool low = visibleMagic < 18;
    switch (family) {
        case FormulaFamily::seas:
            return low ? 1 : k - 5;
        case FormulaFamily::swamp:
            return low ? 4 : k - 2;
        case FormulaFamily::sanguinesti:
            return std::max<std::int64_t>(1, k);
        case FormulaFamily::shadow:
            return k + 1;
    }
    return 0;
}

std::optional<std::int64_t> PoweredStaffModifier::gearBonusFactor(const DpsInput& input) {
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    // An empty family compares unequal to shadow, so an unrecognised staff gets no factor either.
    if (input.style != DpsCombatStyle::magic || input.spell || weapon == input.equipment.end() ||
        !isPoweredStaff(weapon->second) || formulaFamily(weapon->second) != FormulaFamily::shadow) {
        return std::nullopt;
    }
    const bool tombs =
        DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains("tombs_of_amascut");
    return tombs ? 4 : 3;
}

bool PoweredStaffModifier::applies(const DpsInput& input) const {
    if (input.style != DpsCombatStyle::magic || input.spell) {
        return false;
    }
    const auto weapon = input.equipment.find(DpsEquipmentSlot::weapon);
    return weapon != input.equipment.end() && isPoweredStaff(weapon->second);
}

void PoweredStaffModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    // at() would throw without a weapon, but applies has just ruled that out.
    const auto family = formulaFamily(input.equipment.at(DpsEquipmentSlot::weapon));
    if (!family) {
        state.addNote(kUnrecognizedFamilyNote);
    } else if (*family == FormulaFamily::sanguinesti) {
        // One accurate hit in five deals 8 more, after every damage bonus.
        state.procs.push_back({{1, 5}, {1, 1}, 8});
    }
}

}  // namespace orvane
