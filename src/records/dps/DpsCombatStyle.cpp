/*
 * Turns a combat style into its capitalised display word, while the lower-case raw value stays the
 * stored key.
 */
#include "records/dps/DpsCombatStyle.h"

namespace orvane {

std::string_view label(DpsCombatStyle style) {
    switch (style) {
        case DpsCombatStyle::stab:
            return "Stab";
        case DpsCombatStyle::slash:
            return "Slash";
        case DpsCombatStyle::crush:
            return "Crush";
        case DpsCombatStyle::ranged:
            return "Ranged";
        case DpsCombatStyle::magic:
            return "Magic";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return {};
}

}  // namespace orvane
