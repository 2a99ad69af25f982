/*
 * Maps the driver choice to and from its text form, falling back to the display link for a missing
 * or unknown value, so parsing has no failure result.
 */
#include "arena/scene/ArenaHarnessDriver.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvane {

std::string_view rawValue(ArenaHarnessDriver driver) {
    return driver == ArenaHarnessDriver::timeline ? "timeline" : "displayLink";
}

ArenaHarnessDriver arenaHarnessDriverFrom(std::optional<std::string_view> value) {
    if (!value) {
        return ArenaHarnessDriver::displayLink;
    }
    std::string lowered(*value);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered == "timeline" ? ArenaHarnessDriver::timeline : ArenaHarnessDriver::displayLink;
}

}  // namespace orvane
