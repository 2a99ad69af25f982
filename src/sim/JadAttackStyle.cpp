/*
 * Maps attack styles to text and back; protectsAgainst compares this text with a prayer's, so
 * changing a word here can change how hits are graded.
 */
#include "sim/JadAttackStyle.h"

namespace orvane {

std::string_view rawValue(JadAttackStyle style) {
    switch (style) {
        case JadAttackStyle::magic:
            return "magic";
        case JadAttackStyle::ranged:
            return "ranged";
        case JadAttackStyle::melee:
            return "melee";
    }
    return "magic";
}

std::optional<JadAttackStyle> jadAttackStyleFromRaw(std::string_view raw) {
    // A new style must be added to this list too, or its text is not recognised.
    for (auto style : {JadAttackStyle::magic, JadAttackStyle::ranged, JadAttackStyle::melee}) {
        if (rawValue(style) == raw) {
            return style;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
