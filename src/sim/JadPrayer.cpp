/*
 * Maps overhead prayers to text and back, and grades a prayer against an attack style by comparing
 * their texts.
 */
#include "sim/JadPrayer.h"

namespace orvane {

std::string_view rawValue(JadPrayer prayer) {
    switch (prayer) {
        case JadPrayer::none:
            return "none";
        case JadPrayer::magic:
            return "magic";
        case JadPrayer::ranged:
            return "ranged";
    }
    return "none";
}

std::optional<JadPrayer> jadPrayerFromRaw(std::string_view raw) {
    for (auto prayer : {JadPrayer::none, JadPrayer::magic, JadPrayer::ranged}) {
        if (rawValue(prayer) == raw) {
            return prayer;
        }
    }
    return std::nullopt;
}

bool protectsAgainst(JadPrayer prayer, JadAttackStyle style) {
    // No prayer has the text "melee", so a melee hit is unprotected whichever overhead is up.
    return prayer != JadPrayer::none && rawValue(prayer) == rawValue(style);
}

}  // namespace orvane
