/*
 * Checks how ArenaFeedbackDerivation turns a drill state, a status text and a cursor into the
 * impacts, graded switches, started cues and narration that are new since that cursor. Each delta
 * carries the next cursor, so the tests chain calls: one result's cursor goes into the next call,
 * which must not report the same thing twice. A cursor ahead of the state counts as a reset. The
 * last test covers the NarrationModel helpers that squeeze text onto one line.
 */
#include "arena/scene/ArenaFeedbackDerivation.h"

#include <gtest/gtest.h>

#include "arena/scene/NarrationModel.h"

namespace orvane::arena_feedback_derivation_tests {
namespace {

DrillReviewHit landed(std::int64_t tick, std::string attacker, std::int64_t damage,
                      JadAttackStyle style = JadAttackStyle::magic) {
    DrillReviewHit hit;
    hit.tick = tick;
    hit.attackerID = std::move(attacker);
    hit.damage = damage;
    hit.style = style;
    return hit;
}

DrillActorState attacker(std::string id, std::int64_t maxHit) {
    DrillActorState actor;
    actor.id = std::move(id);
    actor.maxHit = maxHit;
    return actor;
}

TEST(ArenaFeedbackDerivation, ImpactsAreReportedOncePerTickInSlots) {
    DrillState state;
    state.tick = 0;
    state.impactsThisTick = {landed(0, "jad", 3)};
    // Tick 0 with the empty cursor is no reset, and its impacts count.
    const ArenaFeedbackDelta first = ArenaFeedbackDerivation::delta(state, "", ArenaFeedbackCursor{});
    EXPECT_FALSE(first.didReset);
    ASSERT_EQ(first.impacts.size(), 1u);
    EXPECT_EQ(first.impacts[0].id, "impact:0:0");

    state.tick = 12;
    state.actors = {attacker("jad", 97)};
    state.impactsThisTick = {landed(11, "jad", 40), landed(12, "jad", 0, JadAttackStyle::ranged)};
    const ArenaFeedbackDelta onT = ArenaFeedbackDerivation::delta(state, "", first.cursor);
    ASSERT_EQ(onT.impacts.size(), 2u);
    // The id is built from the state's tick, 12, and the slot, while the event keeps the hit's own
    // tick, 11. The 97 is the max hit of the actor with id jad, and the last two values are slot 0
    // of 2.
    EXPECT_EQ(onT.impacts[0], (ArenaImpactEvent{"impact:12:0", 11, "jad", JadAttackStyle::magic, 40, 97, false, 0, 2}));
    EXPECT_EQ(onT.impacts[1].id, "impact:12:1");
    EXPECT_EQ(onT.impacts[1].slot, 1);
    EXPECT_EQ(onT.impacts[1].slotCount, 2);
    EXPECT_EQ(onT.cursor.lastImpactTick, 12);
    EXPECT_TRUE(ArenaFeedbackDerivation::delta(state, "", onT.cursor).impacts.empty());

    // A quiet tick keeps the last tick that had impacts.
    state.tick = 13;
    state.impactsThisTick.clear();
    EXPECT_EQ(ArenaFeedbackDerivation::delta(state, "", onT.cursor).cursor.lastImpactTick, 12);
}

// Tick 0 lies behind the cursor's lastTick of 40, which marks a restart. The reset call shows
// nothing but moves the cursor's counts up to the state, so that entries already there are not
// reported later as new.
TEST(ArenaFeedbackDerivation, ARestartIsAResetWithNothingToShow) {
    ArenaFeedbackCursor before;
    before.lastTick = 40;
    before.reviewHitCount = 2;
    before.lastImpactTick = 38;
    before.lastCueAudioTick = 39;
    before.narrationText = "Go";

    DrillState restarted;
    restarted.tick = 0;
    restarted.review.hits = {landed(0, "jad", 1), landed(0, "jad", 1)};
    restarted.review.switchLatenciesMs = {100};
    restarted.impactsThisTick = {landed(0, "jad", 1)};
    ArenaFeedbackDelta reset = ArenaFeedbackDerivation::delta(restarted, "Go", before);
    EXPECT_TRUE(reset.didReset);
    EXPECT_TRUE(reset.impacts.empty());
    EXPECT_EQ(reset.gradedSwitches, 0);
    EXPECT_FALSE(reset.narration);  // the cursor's text survives a detected reset
    // Two hits and one latency now count as seen, and lastTick is 0. The impact and cue ticks go
    // back to -1, below tick 0, which lets the next call report the impacts of tick 0.
    EXPECT_EQ(reset.cursor, (ArenaFeedbackCursor{2, 1, "Go", 0, -1, -1}));
    // The next call on the same tick reports its impacts.
    EXPECT_EQ(ArenaFeedbackDerivation::delta(restarted, "Go", reset.cursor).impacts.size(), 1u);

    // A shorter hit list on a later tick is a reset too.
    DrillState shorter;
    shorter.tick = 50;
    before.reviewHitCount = 3;
    // Tick 50 is past the cursor's 40, so only the count shows the restart: 0 hits against 3 seen.
    EXPECT_TRUE(ArenaFeedbackDerivation::delta(shorter, "", before).didReset);
}

TEST(ArenaFeedbackDerivation, CountsNewlyGradedSwitches) {
    DrillState state;
    state.tick = 5;
    state.review.switchLatenciesMs = {100, 200, 300, 400};
    ArenaFeedbackCursor cursor;
    cursor.gradedSwitchCount = 1;
    const ArenaFeedbackDelta delta = ArenaFeedbackDerivation::delta(state, "", cursor);
    EXPECT_EQ(delta.gradedSwitches, 3);
    EXPECT_EQ(ArenaFeedbackDerivation::delta(state, "", delta.cursor).gradedSwitches, 0);
}

TEST(ArenaFeedbackDerivation, NarratesEachChangeOfTheStatusOnOneLine) {
    const DrillState state;
    const ArenaFeedbackDelta first = ArenaFeedbackDerivation::delta(state, "  a  b\nc ", ArenaFeedbackCursor{});
    EXPECT_EQ(first.narration, "a b c");
    EXPECT_EQ(first.cursor.narrationText, "a b c");
    // The comparison uses the collapsed text, so a tab in place of a space is no change.
    EXPECT_FALSE(ArenaFeedbackDerivation::delta(state, "a b\tc", first.cursor).narration);
    // Blank text neither speaks nor clears the remembered line; were it cleared, the same status
    // coming back after a gap would be narrated again.
    for (const char* blank : {"", " ", "\n\t  "}) {
        const ArenaFeedbackDelta quiet = ArenaFeedbackDerivation::delta(state, blank, first.cursor);
        EXPECT_FALSE(quiet.narration) << '"' << blank << '"';
        EXPECT_EQ(quiet.cursor.narrationText, "a b c");
    }
    // A, B, A is narrated three times.
    const ArenaFeedbackDelta b = ArenaFeedbackDerivation::delta(state, "b", first.cursor);
    EXPECT_EQ(b.narration, "b");
    EXPECT_EQ(ArenaFeedbackDerivation::delta(state, "a b c", b.cursor).narration, "a b c");
}

TEST(ArenaFeedbackDerivation, MaxHitComesFromTheFirstActorWithTheAttackersID) {
    DrillState state;
    state.tick = 3;
    state.actors = {attacker("jad", 97), attacker("jad", 50), attacker("other", 10)};
    state.impactsThisTick = {landed(3, "jad", 5), landed(3, "ghost", 5)};
    const ArenaFeedbackDelta delta = ArenaFeedbackDerivation::delta(state, "", ArenaFeedbackCursor{});
    ASSERT_EQ(delta.impacts.size(), 2u);
    EXPECT_EQ(delta.impacts[0].attackerMaxHit, 97);
    EXPECT_EQ(delta.impacts[1].attackerMaxHit, std::nullopt);
}

TEST(ArenaFeedbackDerivation, StartedCuesSkipActorsWithoutAnActiveCueAndReportOnce) {
    DrillState state;
    state.tick = 7;
    state.cuesStartedThisTick = {"a", "b"};
    state.activeCues = {{"b", JadAttackStyle::ranged}};
    const ArenaFeedbackDelta first = ArenaFeedbackDerivation::delta(state, "", ArenaFeedbackCursor{});
    // Cue a has no entry in activeCues and is dropped, while b gives its style. One resolved cue
    // is enough to move lastCueAudioTick to 7.
    EXPECT_EQ(first.startedCues, std::vector<JadAttackStyle>{JadAttackStyle::ranged});
    EXPECT_EQ(first.cursor.lastCueAudioTick, 7);
    EXPECT_TRUE(ArenaFeedbackDerivation::delta(state, "", first.cursor).startedCues.empty());

    // A tick whose cue ids all lack an entry is looked at again.
    state.tick = 8;
    state.activeCues.clear();
    const ArenaFeedbackDelta missing = ArenaFeedbackDerivation::delta(state, "", first.cursor);
    EXPECT_TRUE(missing.startedCues.empty());
    // Staying at 7 keeps tick 8 open, so a later call can still report the cue once its entry
    // exists.
    EXPECT_EQ(missing.cursor.lastCueAudioTick, 7);
}

TEST(NarrationModel, OneLineCollapsesEveryKindOfWhitespace) {
    // The rows cover ASCII whitespace, blank input and the Unicode spaces U+00A0, U+2003 and
    // U+3000; inner runs become one space and the ends are trimmed. The last row shows that other
    // non-ASCII characters pass through unchanged.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"  Jad\n\tswitches  to range ", "Jad switches to range"},
        {"", ""},
        {" \n\t\r ", ""},
        {"a\u00a0b\u2003c\u3000", "a b c"},
        {"— ok ·", "— ok ·"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NarrationModel::oneLine(c.text), c.line) << c.text;
        EXPECT_TRUE(NarrationModel::oneLineEquals(c.text, c.line)) << c.text;
    }
    // A shared beginning is not enough for equality, whichever side is longer.
    EXPECT_FALSE(NarrationModel::oneLineEquals("a b", "a b c"));
    EXPECT_FALSE(NarrationModel::oneLineEquals("a b c", "a b"));
}

}  // namespace
}  // namespace orvane::arena_feedback_derivation_tests
