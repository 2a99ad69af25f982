/*
 * Reads item flags to tell which kind of ammunition an item is and which kinds a weapon takes,
 * then compares the two. The functions that take a weapon and its ammunition build on those two
 * readings. When either side is missing or its flags say nothing, there is no verdict, and so no
 * warning.
 */
#include "features/dps/AmmoSlotLogic.h"

#include <algorithm>
#include <vector>

#include "features/dps/DpsModifierSupport.h"

namespace orvane::AmmoSlotLogic {

std::string_view pluralWord(AmmoKind kind) {
    switch (kind) {
        case AmmoKind::dart:
            return "darts";
        case AmmoKind::bolt:
            return "bolts";
        case AmmoKind::arrow:
            return "arrows";
    }
    // Reached only by a value outside the cases above; a kind added without its own case would
    // show as an empty word in the warning.
    return {};
}

// The first match wins, in the order dart, bolt, arrow, so an item flagged as both dart and arrow
// counts as a dart.
std::optional<AmmoKind> ammoKind(const GameItemStats& item) {
    const auto& flags = DpsModifierSupport::parsedJSONStringArray(item.flagsJSON);
    if (flags.contains("ammo_dart") || flags.contains("dart")) {
        return AmmoKind::dart;
    }
    if (flags.contains("ammo_bolt") || flags.contains("bolt")) {
        return AmmoKind::bolt;
    }
    if (flags.contains("ammo_arrow") || flags.contains("arrow")) {
        return AmmoKind::arrow;
    }
    return std::nullopt;
}

// Unlike ammoKind, this collects every match, so a weapon flagged for both bolts and arrows
// accepts both. The "blowpipe" flag alone stands for darts.
std::optional<std::set<AmmoKind>> acceptedAmmoKinds(const GameItemStats& weapon) {
    const auto& flags = DpsModifierSupport::parsedJSONStringArray(weapon.flagsJSON);
    std::set<AmmoKind> kinds;
    if (flags.contains("blowpipe")) {
        kinds.insert(AmmoKind::dart);
    }
    if (flags.contains("uses_bolts") || flags.contains("ammo_bolts")) {
        kinds.insert(AmmoKind::bolt);
    }
    if (flags.contains("uses_arrows") || flags.contains("ammo_arrows")) {
        kinds.insert(AmmoKind::arrow);
    }
    if (kinds.empty()) {
        return std::nullopt;
    }
    return kinds;
}

std::optional<std::int64_t> blowpipeDartRangedStrength(const std::optional<GameItemStats>& weapon,
                                                       const std::optional<GameItemStats>& ammo) {
    // An item of no known kind compares unequal to dart, so unflagged ammunition gives no strength
    // here even in a blowpipe.
    if (!weapon || !ammo || !DpsModifierSupport::parsedJSONStringArray(weapon->flagsJSON).contains("blowpipe") ||
        ammoKind(*ammo) != AmmoKind::dart) {
        return std::nullopt;
    }
    return ammo->bonuses.rangedStrength;
}

std::optional<std::string> incompatibilityMessage(const std::optional<GameItemStats>& weapon,
                                                  const std::optional<GameItemStats>& ammo) {
    if (!weapon || !ammo) {
        return std::nullopt;
    }
    const auto accepted = acceptedAmmoKinds(*weapon);
    const auto kind = ammoKind(*ammo);
    // The order of the tests matters: both optionals must hold a value before the set is searched.
    if (!accepted || !kind || accepted->contains(*kind)) {
        return std::nullopt;
    }
    std::vector<AmmoKind> sorted(accepted->begin(), accepted->end());
    // The set is ordered by enumerator, darts first. Sorting by text makes the warning
    // alphabetical, so a weapon that takes darts and arrows lists "arrows / darts".
    std::sort(sorted.begin(), sorted.end(), [](AmmoKind a, AmmoKind b) { return rawValue(a) < rawValue(b); });
    std::string acceptedList;
    for (const AmmoKind each : sorted) {
        if (!acceptedList.empty()) {
            acceptedList += " / ";
        }
        acceptedList += pluralWord(each);
    }
    const std::string ammoName = ammo->name.empty() ? "This ammo" : ammo->name;
    const std::string weaponName = weapon->name.empty() ? "this weapon" : weapon->name;
    return ammoName + " (" + std::string(pluralWord(*kind)) + ") is incompatible with " + weaponName +
           ", which accepts " + acceptedList + ".";
}

}  // namespace orvane::AmmoSlotLogic
