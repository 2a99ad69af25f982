#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/scene/ArenaFeedbackCursor.h"
#include "arena/scene/ArenaImpactEvent.h"
#include "sim/JadAttackStyle.h"

namespace orvane {

// What is new in a drill since a cursor.
struct ArenaFeedbackDelta {
    std::vector<ArenaImpactEvent> impacts;
    std::int64_t gradedSwitches = 0;
    // The new one-line status text, none when there is nothing to narrate.
    std::optional<std::string> narration;
    // Styles of the cues that started on this tick, in the drill's order.
    std::vector<JadAttackStyle> startedCues;
    // The drill went back (a restart, or another drill) since the cursor.
    bool didReset = false;
    ArenaFeedbackCursor cursor;

    friend bool operator==(const ArenaFeedbackDelta&, const ArenaFeedbackDelta&) = default;
};

}  // namespace orvane
