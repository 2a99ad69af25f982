/*
 * Converts hit kinds to their text names and back. Reading goes through the same names as writing,
 * so the two directions cannot drift apart.
 */
#include "sim/DrillHitKind.h"

namespace orvane {

std::string_view rawValue(DrillHitKind kind) {
    switch (kind) {
        case DrillHitKind::prayer:
            return "prayer";
        case DrillHitKind::zukSafeLine:
            return "zukSafeLine";
        case DrillHitKind::solDodge:
            return "solDodge";
        case DrillHitKind::melee:
            return "melee";
    }
    return "prayer";
}

// Matches the exact spelling, case included; a new kind must also join this list or its name reads
// back as nullopt.
std::optional<DrillHitKind> drillHitKindFromRaw(std::string_view raw) {
    for (auto kind : {DrillHitKind::prayer, DrillHitKind::zukSafeLine, DrillHitKind::solDodge, DrillHitKind::melee}) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
