/*
 * Turns a start instant and the frame's instant into the opacity or rise of one piece of feedback,
 * keeping no state between calls. The animated paths convert elapsed time to ticks and read a
 * piecewise-linear curve, while the reduce-motion paths only ask whether a fixed real-time span
 * has run out.
 */
#include "arena/scene/ArenaFeedbackEnvelope.h"

#include <algorithm>
#include <chrono>

namespace orvane {

namespace {

double envelopeSecondsBetween(MonotonicInstant start, MonotonicInstant now) {
    return std::chrono::duration<double>(now - start).count();
}

}  // namespace

double ArenaFeedbackEnvelope::elapsedTicks(MonotonicInstant start, MonotonicInstant now, double secondsPerTick) {
    // The floor keeps a zero or negative tick length from dividing by zero or turning the sign
    // round.
    const double tickSeconds = std::max(secondsPerTick, minimumSecondsPerTick);
    return std::max(0.0, envelopeSecondsBetween(start, now) / tickSeconds);
}

bool ArenaFeedbackEnvelope::stillShowing(double ticks, MonotonicInstant start, MonotonicInstant now) {
    // The end is exclusive: 4 ticks stop showing at 2.4 s. An instant before the start still
    // counts as showing.
    return envelopeSecondsBetween(start, now) < ticks * stillSecondsPerTick;
}

std::optional<double> ArenaFeedbackEnvelope::fadeOpacity(const ArenaFeedbackTiming& timing, MonotonicInstant start,
                                                         MonotonicInstant now, double secondsPerTick,
                                                         bool reduceMotion) {
    if (reduceMotion) {
        return stillShowing(timing.totalTicks(), start, now) ? std::optional<double>(1.0) : std::nullopt;
    }
    const double elapsed = elapsedTicks(start, now, secondsPerTick);
    const double a = timing.appearTicks;
    const double h = timing.holdTicks;
    const double f = timing.fadeTicks;
    // Tested first, so a timing of all zeros shows nothing even at its start.
    if (elapsed >= a + h + f) {
        return std::nullopt;
    }
    if (elapsed < a) {
        return a > 0.0 ? elapsed / a : 1.0;
    }
    if (elapsed < a + h) {
        return 1.0;
    }
    // With appear 1, hold 2 and fade 2, elapsed 4 gives 1 - (4 - 1 - 2) / 2 = 0.5.
    return f > 0.0 ? std::max(0.0, 1.0 - (elapsed - a - h) / f) : 0.0;
}

std::optional<ArenaDrift> ArenaFeedbackEnvelope::drift(const XPDropTiming& timing, MonotonicInstant start,
                                                       MonotonicInstant now, double secondsPerTick, bool reduceMotion) {
    if (reduceMotion) {
        return stillShowing(timing.lifetimeTicks, start, now) ? std::optional<ArenaDrift>(ArenaDrift{0.0, 1.0})
                                                              : std::nullopt;
    }
    const double elapsed = elapsedTicks(start, now, secondsPerTick);
    const double lifetime = timing.lifetimeTicks;
    if (elapsed >= lifetime) {
        return std::nullopt;
    }
    // A lifetime of 0 or less has already returned above, since elapsed is at least 0, so this
    // never divides by zero.
    const double progress = std::min(1.0, elapsed / lifetime);
    // Full for the first third, then linear to 0: progress 2/3 gives 1 - (1/3) / (2/3) = 0.5.
    const double opacity = progress <= 1.0 / 3.0 ? 1.0 : std::max(0.0, 1.0 - (progress - 1.0 / 3.0) / (2.0 / 3.0));
    return ArenaDrift{-timing.riseNativePixels * progress, opacity};
}

}  // namespace orvane
