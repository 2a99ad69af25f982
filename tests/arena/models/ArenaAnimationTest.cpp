/*
 * Checks how an actor's animation is chosen and stepped, using hand-made track timings and no
 * model files. The rules build on one another: frame durations give a one-shot's played length and
 * impact offset, the drill state gives a phase, and phase, timings and tick give a selection. The
 * last steps turn elapsed ticks into a frame index and build timings from a model's tracks.
 * Expected values are written out as plain ticks, so a changed boundary or cutoff shows up as a
 * different number.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/models/ArenaActorAnimator.h"
#include "arena/models/ArenaFramePlayback.h"
#include "arena/models/ArenaTrackTimings.h"

namespace orvane {
namespace {

using Durations = std::vector<double>;

// The pairs have a const key because that is std::map's own element type, which lets the braced
// list initialise the map directly.
ArenaTrackTimings timingsOf(std::initializer_list<std::pair<const std::string, Durations>> tracks) {
    return ArenaTrackTimings{std::map<std::string, Durations>(tracks)};
}

ArenaAnimationSelection oneShotOf(std::string track, double start, double end) {
    return {std::move(track), ArenaPlaybackMode::oneShot, start, end};
}

// A loop has no end tick. The idle loop is expected to start at tick 0 whatever the current tick
// is.
const ArenaAnimationSelection idleLoop{"idle", ArenaPlaybackMode::loop, 0, std::nullopt};

// The played part stops before a long pose that follows other frames, and the impact offset is the
// sum of the played frames before the last. For {1, 1, 10} the 10 is dropped, {1, 1} is played and
// the impact falls at 1.
TEST(ArenaAnimation, PlayedDurationsDropHeldPosesAndImpactStartsAtTheLastPlayedFrame) {
    struct Case {
        Durations durations;
        Durations played;
        double impactOffset;
    };
    // The cases fix the cutoff: a 5 after another frame is still played, while a 6 is dropped
    // along with everything behind it. A first frame is kept however long it is, so {10} stays
    // {10}, and an empty track gives an empty result and offset 0.
    for (const Case& c : {Case{{1, 1, 10}, {1, 1}, 1}, Case{{1, 6, 7}, {1}, 0}, Case{{10}, {10}, 0}, Case{{}, {}, 0},
                          Case{{1, 5}, {1, 5}, 1}, Case{{1, 2, 3}, {1, 2, 3}, 3}, Case{{4}, {4}, 0}}) {
        EXPECT_EQ(ArenaActorAnimator::playedFrameDurations(c.durations), c.played)
            << ::testing::PrintToString(c.durations);
        EXPECT_EQ(ArenaActorAnimator::impactOffsetTicks(c.durations), c.impactOffset)
            << ::testing::PrintToString(c.durations);
    }
    // A one-shot ends where its played part ends.
    EXPECT_EQ(ArenaActorAnimator::oneShot("attack", {1, 1, 10}, 20), oneShotOf("attack", 20, 22));
}

// A style's own track comes first, then plain "attack". With neither there is no track at all:
// magic does not borrow the ranged or melee one.
TEST(ArenaAnimation, AttackTrackFallsBackToAttack) {
    const ArenaTrackTimings styled = timingsOf({{"attack-ranged", {1}}, {"attack-melee", {1}}});
    EXPECT_EQ(ArenaActorAnimator::attackTrack(JadAttackStyle::magic, styled), std::nullopt);
    EXPECT_EQ(ArenaActorAnimator::attackTrack(JadAttackStyle::ranged, styled), "attack-ranged");
    EXPECT_EQ(ArenaActorAnimator::attackTrack(JadAttackStyle::melee, styled), "attack-melee");
    const ArenaTrackTimings plain = timingsOf({{"attack", {1}}});
    EXPECT_EQ(ArenaActorAnimator::attackTrack(JadAttackStyle::ranged, plain), "attack");
    EXPECT_EQ(ArenaActorAnimator::attackTrack(JadAttackStyle::melee, plain), "attack");
}

// An attacking phase runs from the impact tick minus the lead to the impact tick. The hits are
// listed out of order, so the earliest has to be searched for: 27 wins over 30, and with a lead of
// 3 the phase starts at 24.
TEST(ArenaAnimation, PhaseFollowsTheActorsEarliestUnresolvedHitThenItsCue) {
    DrillRules rules;
    rules.cueLeadTicks = 3;
    rules.aoeResponseTicks = 5;
    DrillActorState jad{.id = "jad-1", .kind = "jad"};
    DrillState state;
    state.tick = 26;
    state.pendingHits = {ScheduledHit{.resolveTick = 30, .attackerID = "jad-1", .style = JadAttackStyle::magic},
                         ScheduledHit{.resolveTick = 25, .attackerID = "jad-1", .style = JadAttackStyle::melee},
                         ScheduledHit{.resolveTick = 27, .attackerID = "jad-1", .style = JadAttackStyle::ranged},
                         ScheduledHit{.resolveTick = 26, .attackerID = "jad-2", .style = JadAttackStyle::magic}};
    // 25 is below the current tick and ignored; jad-2's hit is another actor's.
    EXPECT_EQ(ArenaActorAnimator::phase(jad, state, rules), ArenaActorPhase::attacking(24, 27, JadAttackStyle::ranged));

    // The lead is the area response only for kind "sol", exactly.
    DrillActorState sol{.id = "jad-1", .kind = "sol"};
    // This actor keeps the id "jad-1" so that the same hits match, and only the lead differs: 27 -
    // 5 = 22.
    EXPECT_EQ(ArenaActorAnimator::phase(sol, state, rules), ArenaActorPhase::attacking(22, 27, JadAttackStyle::ranged));
    DrillActorState capitalised{.id = "jad-1", .kind = "Sol"};
    EXPECT_EQ(ArenaActorAnimator::phase(capitalised, state, rules),
              ArenaActorPhase::attacking(24, 27, JadAttackStyle::ranged));

    // Without a pending hit a shown cue announces the next attack, when there is one ahead.
    state.pendingHits.clear();
    // The cue alone is not enough: with no next attack tick set yet, the actor stays idle.
    state.activeCues = {{"jad-1", JadAttackStyle::magic}};
    EXPECT_EQ(ArenaActorAnimator::phase(jad, state, rules), ArenaActorPhase::idle());
    // 25 is already behind the current tick 26, so the cue has no attack to announce.
    jad.nextAttackTick = 25;
    EXPECT_EQ(ArenaActorAnimator::phase(jad, state, rules), ArenaActorPhase::idle());
    // 28 lies ahead, so the phase starts at 28 - 3 = 25 and takes its style from the cue.
    jad.nextAttackTick = 28;
    EXPECT_EQ(ArenaActorAnimator::phase(jad, state, rules), ArenaActorPhase::attacking(25, 28, JadAttackStyle::magic));
    // The next attack at 28 is still set, which shows that a tick without a cue does not start an
    // attack phase either.
    state.activeCues.clear();
    EXPECT_EQ(ArenaActorAnimator::phase(jad, state, rules), ArenaActorPhase::idle());
}

// Impact is at 30 and the attack {1, 1, 1} has an impact offset of 2, so it starts at 28 and its
// last frame begins exactly at 30. Until 28 the windup fills the gap from the phase start at 27.
TEST(ArenaAnimation, AttackSelectionLandsTheLastPlayedFrameOnImpact) {
    const ArenaActorPhase attack = ArenaActorPhase::attacking(27, 30, JadAttackStyle::magic);
    const ArenaTrackTimings withWindup = timingsOf({{"attack", {1, 1, 1}}, {"windup", {1, 1}}, {"idle", {1}}});
    const ArenaTrackTimings withoutWindup = timingsOf({{"attack", {1, 1, 1}}, {"idle", {1}}});
    struct Case {
        const char* label;
        ArenaTrackTimings timings;
        double tick;
        std::optional<ArenaAnimationSelection> expected;
    };
    // For {2, 2, 2} the offset is 4, and 30 - 4 = 26 would come before the phase. The start is
    // held at 27, so there the last frame begins at 31, one tick after impact. A lone windup is
    // still selected at 29 although it ended at 28.
    const std::vector<Case> cases = {
        {"windup before the attack starts", withWindup, 27.5, oneShotOf("windup", 27, 29)},
        {"attack from its start", withWindup, 28, oneShotOf("attack", 28, 31)},
        {"no windup: the attack, waiting", withoutWindup, 27.5, oneShotOf("attack", 28, 31)},
        {"an offset over the lead starts at the phase start", timingsOf({{"attack", {2, 2, 2}}}), 27,
         oneShotOf("attack", 27, 33)},
        {"only a windup", timingsOf({{"windup", {1}}}), 29, oneShotOf("windup", 27, 28)},
        {"neither: idle loop", timingsOf({{"idle", {1}}}), 28, idleLoop},
        {"nothing at all: rest pose", ArenaTrackTimings{}, 28, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaActorAnimator::selection(attack, std::nullopt, c.timings, c.tick), c.expected) << c.label;
    }
}

// The end tick is exclusive: a windup from 27 to 29 is kept at 28.9 and gives way at 29.
TEST(ArenaAnimation, AnUnfinishedOneShotIsKeptThroughIdleAndWalking) {
    const ArenaTrackTimings timings = timingsOf({{"windup", {1, 1}}, {"idle", {1}}});
    const ArenaAnimationSelection windup = oneShotOf("windup", 27, 29);
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::idle(), windup, timings, 28.9), windup);
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::walking(), windup, timings, 28.9), windup);
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::idle(), windup, timings, 29), idleLoop);
    // With the windup over and no idle track to fall back on, nothing is selected.
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::idle(), windup, timingsOf({{"windup", {1, 1}}}), 29),
              std::nullopt);
    // A selection that starts after the frame tick is dropped first.
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::idle(), oneShotOf("windup", 30, 32), timings, 29),
              idleLoop);
    // A walk track restarts at every whole tick.
    const ArenaTrackTimings walker = timingsOf({{"walk", {0.5, 0.5}}});
    // The start is the tick rounded down, 28.4 to 28, so each whole tick gives a new selection.
    // The windup would run until 29, but these timings have a walk track and no windup track.
    EXPECT_EQ(ArenaActorAnimator::selection(ArenaActorPhase::walking(), windup, walker, 28.4),
              (ArenaAnimationSelection{"walk", ArenaPlaybackMode::loop, 28, std::nullopt}));
}

// The start comes from the phase, not from the tick of the call: asked at 41, death still starts
// at 40. The long last pose is left out of the length, so it ends at 40 + 1 + 2 = 43.
TEST(ArenaAnimation, DeathPlaysOnceFromItsStart) {
    const ArenaTrackTimings timings = timingsOf({{"death", {1, 2, 9}}});
    const ArenaActorPhase dying = ArenaActorPhase::dying(40);
    EXPECT_EQ(ArenaActorAnimator::selection(dying, std::nullopt, timings, 41), oneShotOf("death", 40, 43));
    // The end of 99 differs from the 43 a new selection would get, so equality proves that the
    // running death is handed back unchanged, even at tick 50.
    const ArenaAnimationSelection playing{"death", ArenaPlaybackMode::oneShot, 40, 99};
    EXPECT_EQ(ArenaActorAnimator::selection(dying, playing, timings, 50), playing);
    EXPECT_EQ(ArenaActorAnimator::selection(dying, std::nullopt, ArenaTrackTimings{}, 41), std::nullopt);
}

// A frame covers its start but not its end, so elapsed 1.0 is already frame 1 of {1, 2, 3}. A loop
// wraps by the total of 6, which turns 7.0 into 1.0, while a one-shot stays on its last frame from
// 6.0 on.
TEST(ArenaAnimation, FrameIndexWalksTheDurations) {
    struct Case {
        Durations durations;
        double elapsed;
        ArenaPlaybackMode mode;
        std::size_t index;
    };
    const Durations d{1, 2, 3};
    const auto loop = ArenaPlaybackMode::loop;
    const auto once = ArenaPlaybackMode::oneShot;
    // The edge cases are a negative elapsed time, which gives frame 0, a loop whose total is zero,
    // which cannot be wrapped and gives frame 0, and a zero-length first frame, which is passed
    // over.
    const std::vector<Case> cases = {
        {d, 0.5, once, 0},  {d, 1.0, once, 1},    {d, 2.99, once, 1},     {d, 3.0, once, 2}, {d, 7.0, loop, 1},
        {d, 12.5, loop, 0}, {d, 6.0, once, 2},    {d, 60, once, 2},       {d, 0, loop, 0},   {d, -1, once, 0},
        {{4}, 3, loop, 0},  {{0, 0}, 1, loop, 0}, {{0, 1}, 0.5, once, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaFramePlayback::frameIndex(c.durations, c.elapsed, c.mode), c.index)
            << ::testing::PrintToString(c.durations) << " at " << c.elapsed;
    }
}

// The later track replaces the earlier one whole: the result is {2, 3}, not the durations joined
// together.
TEST(ArenaAnimation, TimingsKeepTheLaterOfTwoTracksWithOneName) {
    std::vector<ArenaAnimationTrack> tracks(2);
    tracks[0].name = "idle";
    tracks[0].frameDurationsTicks = {1};
    tracks[1].name = "idle";
    tracks[1].frameDurationsTicks = {2, 3};
    EXPECT_EQ(ArenaTrackTimings::of(tracks), timingsOf({{"idle", {2, 3}}}));
}

}  // namespace
}  // namespace orvane
