#pragma once

#include <optional>

#include "arena/scene/ArenaFeedbackTiming.h"
#include "arena/scene/XPDropTiming.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// How far an XP drop has risen (native pixels, negative is up) and how opaque it is.
struct ArenaDrift {
    double rise = 0.0;
    double opacity = 1.0;

    friend bool operator==(const ArenaDrift&, const ArenaDrift&) = default;
};

// The time envelopes of the combat feedback, as pure functions of the frame's
// instant. None means the feedback shows nothing any more. With reduce motion
// the feedback stands still at full opacity for its ticks at the game's own
// 0.6 s, whatever the drill's speed.
class ArenaFeedbackEnvelope {
public:
    static constexpr double stillSecondsPerTick = 0.6;
    static constexpr double minimumSecondsPerTick = 0.0001;

    // Ticks since `start` at `secondsPerTick` (at least 0.0001); 0 before it.
    static double elapsedTicks(MonotonicInstant start, MonotonicInstant now, double secondsPerTick);
    static std::optional<double> fadeOpacity(const ArenaFeedbackTiming& timing, MonotonicInstant start,
                                             MonotonicInstant now, double secondsPerTick, bool reduceMotion);
    static std::optional<ArenaDrift> drift(const XPDropTiming& timing, MonotonicInstant start, MonotonicInstant now,
                                           double secondsPerTick, bool reduceMotion);
    // Vertical offset in points of the overhead icon's centre from its anchor (negative is up).
    static double overheadLift(double floatAboveNativePixels, int pixelScale) {
        return -(floatAboveNativePixels * pixelScale);
    }

private:
    static bool stillShowing(double ticks, MonotonicInstant start, MonotonicInstant now);
};

}  // namespace orvane
