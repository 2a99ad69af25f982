/*
 * Gives a potion scope its text and decides which combat styles it reaches. Both switches name
 * each enumerator and have no default, so the returns after them serve only a value outside the
 * enum.
 */
#include "features/dps/PotionBoostScope.h"

namespace orvane {

std::string_view rawValue(PotionBoostScope scope) {
    switch (scope) {
        case PotionBoostScope::none:
            return "none";
        case PotionBoostScope::melee:
            return "melee";
        case PotionBoostScope::ranged:
            return "ranged";
        case PotionBoostScope::magic:
            return "magic";
        case PotionBoostScope::allCombat:
            return "allCombat";
    }
    return {};
}

bool covers(PotionBoostScope scope, DpsCombatStyle style) {
    switch (scope) {
        case PotionBoostScope::none:
            return false;
        case PotionBoostScope::melee:
            // Ranged and magic each match one style by equality, while melee leaves the grouping
            // to isMelee.
            return isMelee(style);
        case PotionBoostScope::ranged:
            return style == DpsCombatStyle::ranged;
        case PotionBoostScope::magic:
            return style == DpsCombatStyle::magic;
        case PotionBoostScope::allCombat:
            return true;
    }
    return false;
}

}  // namespace orvane
