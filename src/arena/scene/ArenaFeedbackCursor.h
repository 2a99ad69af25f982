#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// What the feedback derivation has already reported; the empty cursor is
// where a new bridge, and one just reset, starts.
struct ArenaFeedbackCursor {
    std::int64_t reviewHitCount = 0;
    std::int64_t gradedSwitchCount = 0;
    std::string narrationText;
    std::int64_t lastTick = 0;
    std::int64_t lastCueAudioTick = -1;
    std::int64_t lastImpactTick = -1;

    friend bool operator==(const ArenaFeedbackCursor&, const ArenaFeedbackCursor&) = default;
};

}  // namespace orvane
