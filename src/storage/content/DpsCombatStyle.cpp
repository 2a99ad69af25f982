/*
 * Gives each combat style a stored text and a display label, and finds a style again from its
 * stored text.
 */
#include "storage/content/DpsCombatStyle.h"

namespace orvane {

std::string_view rawValue(DpsCombatStyle style) {
    switch (style) {
        case DpsCombatStyle::stab: return "stab";
        case DpsCombatStyle::slash: return "slash";
        case DpsCombatStyle::crush: return "crush";
        case DpsCombatStyle::ranged: return "ranged";
        case DpsCombatStyle::magic: return "magic";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast. Leaving out a
    // default case lets the compiler warn when a new style is not handled.
    return {};
}

std::string_view label(DpsCombatStyle style) {
    switch (style) {
        case DpsCombatStyle::stab: return "Stab";
        case DpsCombatStyle::slash: return "Slash";
        case DpsCombatStyle::crush: return "Crush";
        case DpsCombatStyle::ranged: return "Ranged";
        case DpsCombatStyle::magic: return "Magic";
    }
    return {};
}

// Searches by way of rawValue, so the two cannot disagree: "stab" is found, the label "Stab" is
// not. A new style must also be in kAllDpsCombatStyles to be found.
std::optional<DpsCombatStyle> dpsCombatStyleFromRawValue(std::string_view raw) {
    for (const DpsCombatStyle style : kAllDpsCombatStyles) {
        if (rawValue(style) == raw) {
            return style;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
