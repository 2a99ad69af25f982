#pragma once

namespace orvane {

// How a piece of combat feedback fades, in drill ticks (fractions allowed):
// rising from 0 to full over appear, full over hold, back to 0 over fade.
struct ArenaFeedbackTiming {
    double appearTicks = 0.0;
    double holdTicks = 0.0;
    double fadeTicks = 0.0;

    double totalTicks() const { return appearTicks + holdTicks + fadeTicks; }
    friend bool operator==(const ArenaFeedbackTiming&, const ArenaFeedbackTiming&) = default;
};

}  // namespace orvane
