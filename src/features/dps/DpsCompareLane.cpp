/*
 * Maps compare lanes to their raw and display texts and back. Parsing loops over
 * allDpsCompareLanes, so a new lane must join that array as well as both switches.
 */
#include "features/dps/DpsCompareLane.h"

namespace orvane {

std::string_view rawValue(DpsCompareLane lane) {
    switch (lane) {
        case DpsCompareLane::a:
            return "a";
        case DpsCompareLane::b:
            return "b";
        case DpsCompareLane::c:
            return "c";
    }
    // Reached only by a value outside the enum; the text is then empty.
    return {};
}

std::optional<DpsCompareLane> dpsCompareLaneFromRaw(std::string_view raw) {
    for (const auto lane : allDpsCompareLanes) {
        if (rawValue(lane) == raw) {
            return lane;
        }
    }
    return std::nullopt;
}

std::string segmentText(DpsCompareLane lane) {
    switch (lane) {
        case DpsCompareLane::a:
            return "A";
        case DpsCompareLane::b:
            return "B";
        case DpsCompareLane::c:
            return "C";
    }
    return {};
}

// Built on segmentText, so lane b gives "Lane B".
std::string laneTitle(DpsCompareLane lane) { return "Lane " + segmentText(lane); }

}  // namespace orvane
