/*
 * Turns a stance into text through one switch, and turns text back by comparing it with that
 * switch's answer for each listed stance, so both directions share one spelling.
 */
#include "features/dps/DpsStance.h"

namespace orvane {

std::string_view rawValue(DpsStance stance) {
    switch (stance) {
        case DpsStance::accurate: return "accurate";
        case DpsStance::aggressive: return "aggressive";
        case DpsStance::controlled: return "controlled";
        case DpsStance::defensive: return "defensive";
        case DpsStance::rapid: return "rapid";
        case DpsStance::longrange: return "longrange";
        case DpsStance::autocast: return "autocast";
        case DpsStance::defensiveAutocast: return "defensive_autocast";
    }
    // Reached only by a value that names no enumerator, such as one from a cast.
    return {};
}

std::optional<DpsStance> dpsStanceFromRawValue(std::string_view raw) {
    for (const DpsStance stance : kAllDpsStances) {
        if (rawValue(stance) == raw) {
            return stance;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
