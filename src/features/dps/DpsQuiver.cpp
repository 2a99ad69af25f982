/*
 * Decides from the flags of the worn weapon and ammunition whether the two go together, and words
 * the reason when they do not. use makes the decision in a fixed order, and cannotAttackReason
 * only translates its result, so the two cannot disagree.
 */
#include "features/dps/DpsQuiver.h"

#include <set>
#include <string_view>

#include "features/dps/DpsModifierSupport.h"

namespace orvane::DpsQuiver {

namespace {

// The number after "prefix:" among the flags, if any.
std::optional<int> tierFlag(const std::set<std::string>& flags, std::string_view prefix) {
    // Just the one character after the prefix is read, so "arrow_tier:4" gives 4. A flag with
    // nothing or no digit there is passed over.
    for (const auto& flag : flags) {
        if (flag.starts_with(prefix) && flag.size() > prefix.size()) {
            const char digit = flag[prefix.size()];
            if (digit >= '0' && digit <= '9') {
                return digit - '0';
            }
        }
    }
    return std::nullopt;
}

// An empty slot and an item without flags both give an empty set, so callers that must tell them
// apart have to look at the slot itself.
std::set<std::string> flagsOf(const DpsWornItems& equipment, DpsEquipmentSlot slot) {
    const auto item = equipment.find(slot);
    return item == equipment.end() ? std::set<std::string>{}
                                   : DpsModifierSupport::parseJSONStringArray(item->second.flagsJSON);
}

}  // namespace

Use use(const DpsWornItems& equipment) {
    const auto weapon = flagsOf(equipment, DpsEquipmentSlot::weapon);
    const bool hasAmmo = equipment.contains(DpsEquipmentSlot::ammo);
    // This comes before the look at the quiver, so such a weapon is never reported as lacking
    // ammunition.
    if (weapon.contains("fires_no_ammo")) {
        return Use::notFired;
    }
    const auto ammo = flagsOf(equipment, DpsEquipmentSlot::ammo);
    const auto arrows = tierFlag(weapon, "fires_arrows:");
    const auto bolts = tierFlag(weapon, "fires_bolts:");
    const bool javelins = weapon.contains("fires_javelins");
    // Without a firing flag there is nothing to check against, so the result is counts even when
    // the quiver is empty.
    if (!arrows && !bolts && !javelins) {
        return Use::counts;
    }
    if (!hasAmmo) {
        return Use::noAmmunition;
    }
    if (arrows) {
        const auto tier = tierFlag(ammo, "arrow_tier:");
        // The weapon's tier is an upper limit: with "fires_arrows:5", tier 4 arrows count and tier
        // 6 do not. Ammunition without an arrow tier, such as bolts, is wrong too.
        return tier && *tier <= *arrows ? Use::counts : Use::wrongAmmunition;
    }
    if (bolts) {
        const auto tier = tierFlag(ammo, "bolt_tier:");
        return tier && *tier <= *bolts ? Use::counts : Use::wrongAmmunition;
    }
    return ammo.contains("javelin") ? Use::counts : Use::wrongAmmunition;
}

std::optional<std::string> cannotAttackReason(const DpsWornItems& equipment) {
    const auto weapon = equipment.find(DpsEquipmentSlot::weapon);
    const std::string name = weapon == equipment.end() ? std::string("The weapon") : weapon->second.name;
    switch (use(equipment)) {
        case Use::noAmmunition:
            return name + " has no ammunition in the quiver.";
        case Use::wrongAmmunition: {
            const auto ammo = equipment.find(DpsEquipmentSlot::ammo);
            return name + " cannot fire " + (ammo == equipment.end() ? std::string("that") : ammo->second.name) + ".";
        }
        case Use::counts:
        case Use::notFired:
            break;
    }
    return std::nullopt;
}

}  // namespace orvane::DpsQuiver
