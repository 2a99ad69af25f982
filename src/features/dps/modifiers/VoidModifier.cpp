/*
 * Recognises a void knight set that suits the attack style and strengthens the basis accordingly.
 * resolvedSet accepts either a flag that stands for a finished set or the separate pieces slot by
 * slot, and returns the kind and elite state; adjustBasis turns that into factors. The slot
 * helpers let the piecewise path treat an empty slot as one without flags. transform is empty,
 * since the whole effect goes into the basis.
 */
#include "features/dps/modifiers/VoidModifier.h"

#include <initializer_list>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

// Tenths of a percent, so this is 5 %.
constexpr std::int64_t kEliteMagicDamageTenths = 50;

const std::set<std::string>& slotFlags(const DpsInput& input, DpsEquipmentSlot slot) {
    // The static empty set keeps the returned reference valid after the call; a local one would
    // dangle.
    static const std::set<std::string> none;
    const auto item = input.equipment.find(slot);
    if (item == input.equipment.end()) {
        return none;
    }
    return DpsModifierSupport::parsedJSONStringArray(item->second.flagsJSON);
}

bool slotHasAny(const DpsInput& input, DpsEquipmentSlot slot, std::initializer_list<const char*> wanted) {
    const auto& flags = slotFlags(input, slot);
    for (const char* flag : wanted) {
        if (flags.contains(flag)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool VoidModifier::hasVoidBody(const DpsInput& input) {
    return slotHasAny(input, DpsEquipmentSlot::body, {"void_piece", "void_top", "void_elite"});
}

bool VoidModifier::hasVoidGloves(const DpsInput& input) {
    return slotHasAny(input, DpsEquipmentSlot::gloves, {"void_piece", "void_gloves"});
}

std::optional<VoidModifier::VoidSet> VoidModifier::resolvedSet(const DpsInput& input) {
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    const bool elite = flags.contains("void_elite");
    const bool melee = isMelee(input.style);
    const bool ranged = input.style == DpsCombatStyle::ranged;
    const bool magic = input.style == DpsCombatStyle::magic;
    // These flags stand for the complete set, so no slot is checked. A flag for another style
    // falls through to the piecewise test.
    if (flags.contains("void_melee") && melee) {
        // Elite is dropped for melee, where adjustBasis uses the same 11/10 either way.
        return VoidSet{Kind::melee, false};
    }
    if (flags.contains("void_range") && ranged) {
        return VoidSet{Kind::ranged, elite};
    }
    if (flags.contains("void_magic") && magic) {
        return VoidSet{Kind::magic, elite};
    }
    if (!hasVoidBody(input) || !slotHasAny(input, DpsEquipmentSlot::legs, {"void_piece", "void_robe", "void_elite"}) ||
        !hasVoidGloves(input) || !input.equipment.contains(DpsEquipmentSlot::head)) {
        return std::nullopt;
    }
    const auto& helmet = slotFlags(input, DpsEquipmentSlot::head);
    // The helmet picks the style: one that does not match the attack leaves no bonus, even with
    // every other piece worn.
    if (helmet.contains("void_piece:melee") && melee) {
        return VoidSet{Kind::melee, false};
    }
    if (helmet.contains("void_piece:range") && ranged) {
        return VoidSet{Kind::ranged, elite};
    }
    if (helmet.contains("void_piece:magic") && magic) {
        return VoidSet{Kind::magic, elite};
    }
    return std::nullopt;
}

bool VoidModifier::applies(const DpsInput& input) const { return resolvedSet(input).has_value(); }

void VoidModifier::adjustBasis(DpsLevelBasis& basis, const DpsInput& input) const {
    const auto set = resolvedSet(input);
    if (!set) {
        return;
    }
    switch (set->kind) {
        case Kind::melee:
            basis.effAtk = scaled(basis.effAtk, {11, 10});
            basis.effStr = scaled(basis.effStr, {11, 10});
            break;
        case Kind::ranged:
            basis.effAtk = scaled(basis.effAtk, {11, 10});
            // An effective strength of 120 becomes 135 with the elite set and 132 without.
            basis.effStr = scaled(basis.effStr, set->elite ? DpsFraction{9, 8} : DpsFraction{11, 10});
            break;
        case Kind::magic:
            // Without elite, magic gains accuracy only: an effAtk of 100 becomes 145.
            basis.effAtk = scaled(basis.effAtk, {29, 20});
            if (set->elite) {
                basis.magicDamageTenths += kEliteMagicDamageTenths;
            }
            break;
    }
}

void VoidModifier::transform(ModifierState& /*state*/, const DpsInput& /*input*/) const {}

}  // namespace orvane
