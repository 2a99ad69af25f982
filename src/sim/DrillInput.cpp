/*
 * Holds a given latency to 0 or more: -40 becomes 0, absent stays absent.
 */
#include "sim/DrillInput.h"

#include <algorithm>

namespace orvane {

DrillInput DrillInput::make(DrillInput given) {
    if (given.overheadSwitchLatencyMs) {
        given.overheadSwitchLatencyMs = std::max<std::int64_t>(0, *given.overheadSwitchLatencyMs);
    }
    return given;
}

}  // namespace orvane
