#pragma once

#include <string_view>

#include "arena/scene/ArenaFeedbackCursor.h"
#include "arena/scene/ArenaFeedbackDelta.h"
#include "sim/DrillState.h"

namespace orvane {

// Decides which combat feedback is new, however many frames show one tick.
// Pure: the caller keeps the returned cursor and passes it back next frame.
class ArenaFeedbackDerivation {
public:
    static ArenaFeedbackDelta delta(const DrillState& state, std::string_view statusMessage,
                                    const ArenaFeedbackCursor& cursor);
    // The same, reusing `into` (never the cursor itself) so a frame with nothing new allocates nothing
    // (its lists are cleared, their capacity kept).
    static void delta(const DrillState& state, std::string_view statusMessage, const ArenaFeedbackCursor& cursor,
                      ArenaFeedbackDelta& into);
};

}  // namespace orvane
