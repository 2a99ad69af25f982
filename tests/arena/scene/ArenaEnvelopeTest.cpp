/*
 * Checks how opacity and movement of feedback follow from elapsed time. Timings are counted in
 * ticks and turned into seconds by the seconds per tick, and the functions get start and now as
 * arguments, so no clock is involved. An empty result means the event is over, which differs from
 * opacity 0.
 */
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "arena/scene/ArenaFeedbackEnvelope.h"

namespace orvane::arena_envelope_tests {
namespace {

using Envelope = ArenaFeedbackEnvelope;
// Far enough from zero that a moment before the start, such as at(-5.0), is still an ordinary
// instant.
const MonotonicInstant envelopeStart{std::chrono::hours(2)};

// The cast cuts the seconds to the clock's own resolution, so computed results are compared with a
// small tolerance.
MonotonicInstant at(double seconds) {
    return envelopeStart + std::chrono::duration_cast<MonotonicDuration>(std::chrono::duration<double>(seconds));
}

struct FadeCase {
    ArenaFeedbackTiming timing;
    double secondsPerTick;
    double seconds;
    std::optional<double> opacity;
};

TEST(ArenaEnvelope, FadeOpacityAtEachPhase) {
    const ArenaFeedbackTiming oneTwoOne{1, 2, 1};
    const ArenaFeedbackTiming narration{0.5, 5, 1.5};
    // With {1, 2, 1} at 0.6 s the phases end at 0.6, 1.8 and 2.4 s, so 0.3 and 2.1 are halfway
    // through appearing and fading. The narration's phases end at 0.3, 3.3 and 4.2 s; 3.75 is 0.45
    // s into its 0.9 s fade, again 0.5.
    const FadeCase cases[] = {
        {oneTwoOne, 0.6, 0.3, 0.5},
        {oneTwoOne, 0.6, 0.6, 1.0},
        {oneTwoOne, 0.6, 1.79, 1.0},
        {oneTwoOne, 0.6, 2.1, 0.5},
        {oneTwoOne, 0.6, 2.4, std::nullopt},
        {oneTwoOne, 0.6, 9.0, std::nullopt},
        {{0, 2, 1}, 0.6, 0.0, 1.0},  // appear 0: full at once
        {{1, 2, 0}, 0.6, 1.79, 1.0},
        {{1, 2, 0}, 0.6, 1.8, std::nullopt},  // fade 0: gone after the hold
        {narration, 0.6, 0.15, 0.5},
        {narration, 0.6, 0.3, 1.0},
        {narration, 0.6, 3.29, 1.0},
        {narration, 0.6, 3.75, 0.5},
        {narration, 0.6, 4.2, std::nullopt},
        {oneTwoOne, 0.6, -5.0, 0.0},            // a future start
        {oneTwoOne, 0.0, 0.001, std::nullopt},  // 0 s per tick counts as 0.0001
    };
    for (const FadeCase& c : cases) {
        const auto opacity = Envelope::fadeOpacity(c.timing, envelopeStart, at(c.seconds), c.secondsPerTick, false);
        // Stops at the first mismatch, because an expected value is read below only on the
        // strength of this check.
        ASSERT_EQ(opacity.has_value(), c.opacity.has_value()) << c.seconds;
        if (opacity) {
            EXPECT_NEAR(*opacity, *c.opacity, 1e-6) << c.seconds;
        }
    }
    // Half of a 0.0001 s tick, so the appear phase is half done. This pins the smallest tick
    // length itself.
    EXPECT_NEAR(*Envelope::fadeOpacity(oneTwoOne, envelopeStart, at(0.00005), 0.0, false), 0.5, 1e-6);
}

TEST(ArenaEnvelope, DriftRisesAndFadesOverItsLifetime) {
    // Three ticks of 0.6 s give 1.8 s for a rise of 12 pixels before scaling. After one tick that
    // is 4, or 8 at scale 2, and negative because up the screen is smaller y.
    const XPDropTiming timing{3, 12};
    const int scale = 2;
    const auto at06 = Envelope::drift(timing, envelopeStart, at(0.6), 0.6, false);
    ASSERT_TRUE(at06);
    EXPECT_NEAR(at06->rise * scale, -8.0, 1e-6);
    EXPECT_NEAR(at06->opacity, 1.0, 1e-6);
    const auto at12 = Envelope::drift(timing, envelopeStart, at(1.2), 0.6, false);
    ASSERT_TRUE(at12);
    EXPECT_NEAR(at12->rise * scale, -16.0, 1e-6);
    EXPECT_NEAR(at12->opacity, 0.5, 1e-6);
    EXPECT_FALSE(Envelope::drift(timing, envelopeStart, at(1.8), 0.6, false));
    EXPECT_EQ(Envelope::drift(timing, envelopeStart, at(-1.0), 0.6, false), (ArenaDrift{0.0, 1.0}));
    // With a lifetime of 0 the drop is over at its very start.
    EXPECT_FALSE(Envelope::drift(XPDropTiming{0, 12}, envelopeStart, envelopeStart, 0.6, false));
}

TEST(ArenaEnvelope, ReduceMotionHoldsStillForTheTicksAtTheGamesOwnSpeed) {
    // Hold 2 at 1.2 s per tick: full for 2 × 0.6 s, then gone.
    const ArenaFeedbackTiming hold{0, 2, 0};
    EXPECT_EQ(Envelope::fadeOpacity(hold, envelopeStart, at(0.0), 1.2, true), 1.0);
    EXPECT_EQ(Envelope::fadeOpacity(hold, envelopeStart, at(1.19), 1.2, true), 1.0);
    EXPECT_FALSE(Envelope::fadeOpacity(hold, envelopeStart, at(1.2), 1.2, true));
    // An XP drop does not move and stays opaque until its lifetime at 0.6 s.
    const XPDropTiming timing{3, 14};
    // At 1.2 s per tick the drop would last 3.6 s. Here it ends after 3 × 0.6 = 1.8 s, as if the
    // speed were normal.
    EXPECT_EQ(Envelope::drift(timing, envelopeStart, at(1.5), 1.2, true), (ArenaDrift{0.0, 1.0}));
    EXPECT_FALSE(Envelope::drift(timing, envelopeStart, at(1.8), 1.2, true));
}

TEST(ArenaEnvelope, TheOverheadIconIsLiftedByItsNativePixelsTimesTheScale) {
    // Negative lifts the icon up the screen.
    EXPECT_EQ(Envelope::overheadLift(10, 2), -20.0);
    EXPECT_EQ(Envelope::overheadLift(10, 1), -10.0);
}

}  // namespace
}  // namespace orvane::arena_envelope_tests
