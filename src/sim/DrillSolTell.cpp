/*
 * Converts Sol's tells to their text names and back, giving nullopt for text that matches none.
 */
#include "sim/DrillSolTell.h"

namespace orvane {

std::string_view rawValue(DrillSolTell tell) {
    switch (tell) {
        case DrillSolTell::spear1:
            return "spear1";
        case DrillSolTell::spear2:
            return "spear2";
        case DrillSolTell::shield1:
            return "shield1";
        case DrillSolTell::shield2:
            return "shield2";
    }
    return "spear1";
}

std::optional<DrillSolTell> drillSolTellFromRaw(std::string_view raw) {
    // Matching goes through rawValue, so both directions share one spelling; a tell left out of
    // this list cannot be parsed.
    for (auto tell : {DrillSolTell::spear1, DrillSolTell::spear2, DrillSolTell::shield1, DrillSolTell::shield2}) {
        if (rawValue(tell) == raw) {
            return tell;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
