/*
 * Runs the trainer sessions tick by tick and checks when they cue an attack, when they grade it
 * and how accuracy adds up. The caller sets a public prayer or response between steps, and the
 * session reads it on the tick where the attack resolves. The flick session instead takes a timing
 * offset with each step. Attack styles come from the seed, so equal seeds and equal steps give
 * equal sessions.
 */
#include "sim/FlickTrainerSession.h"
#include "sim/JadDrillSession.h"
#include "sim/JadTrainerSession.h"
#include "sim/SolTrainerSession.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// With these numbers a first attack lands at tick 8 and is cued at 8 - 3 = 5; further Jads follow
// 2 ticks apart.
const JadTrainerRules jadRules = JadTrainerRules::make(8, 3, 2, "test");
// Spear, shield and grapple cycles are 5, 6 and 7; the grapple allows 2 ticks to respond and the
// area attacks 3.
const SolTrainerRules solRules = SolTrainerRules::make(5, 6, 7, 2, 3, "test");

TEST(TrainerRules, Clamps) {
    EXPECT_EQ(JadTrainerRules::make(1, 0, 0, "").attackCycleTicks, 2);
    EXPECT_EQ(JadTrainerRules::make(1, 0, 0, "").cueLeadTicks, 1);
    EXPECT_EQ(JadTrainerRules::make(8, 10, 0, "").cueLeadTicks, 7);
    EXPECT_EQ(JadTrainerRules::make(8, 10, 0, "").multiJadStaggerTicks, 1);
    // The shorter area cycle is the spear's 5, so a response of 9 is cut to 4.
    EXPECT_EQ(SolTrainerRules::make(5, 6, 7, 2, 9, "").aoeResponseTicks, 4);
    EXPECT_EQ(solRules.cycleTicks(SolAttackStyle::spearTwo), 5);
    EXPECT_EQ(solRules.cycleTicks(SolAttackStyle::shieldOne), 6);
    EXPECT_EQ(solRules.cycleTicks(SolAttackStyle::grapple), 7);
    EXPECT_EQ(solRules.responseTicks(SolAttackStyle::grapple), 2);
    EXPECT_EQ(solRules.responseTicks(SolAttackStyle::shieldTwo), 3);
}

TEST(JadTrainerSession, CueAndImpactTicksAndGrading) {
    JadTrainerSession session(42, jadRules);
    // Before the first impact accuracy is 0, not a division by zero.
    EXPECT_EQ(session.accuracy(), 0.0);
    for (std::int64_t tick = 1; tick <= 4; ++tick) {
        const auto step = session.step();
        EXPECT_TRUE(step.frame.events.empty());
        EXPECT_FALSE(step.cue || step.impact || step.wasCorrect);
    }
    const auto cue = session.step();
    ASSERT_TRUE(cue.cue);
    EXPECT_EQ(cue.frame.tick, 5);
    session.step();
    session.step();
    // Set after tick 7 and still counted, so the prayer is judged at the impact on tick 8 and not
    // at the cue.
    session.prayer = *cue.cue == JadAttackStyle::magic ? JadPrayer::magic : JadPrayer::ranged;
    const auto impact = session.step();
    EXPECT_EQ(impact.frame.tick, 8);
    EXPECT_EQ(impact.impact, cue.cue);
    EXPECT_EQ(impact.wasCorrect, true);
    EXPECT_EQ(session.accuracy(), 1.0);
    // The next attack is cued at 13 and lands at 16.
    for (std::int64_t tick = 9; tick <= 12; ++tick) {
        EXPECT_TRUE(session.step().frame.events.empty());
    }
    EXPECT_TRUE(session.step().cue);
    // The prayer stays set from step to step, so without this reset the second attack could be
    // answered right by chance.
    session.prayer = JadPrayer::none;
    for (std::int64_t tick = 14; tick <= 15; ++tick) {
        session.step();
    }
    EXPECT_EQ(session.step().wasCorrect, false);
    EXPECT_EQ(session.accuracy(), 0.5);
}

TEST(JadTrainerSession, GoldenStyleSequenceForSeed42) {
    // Each style is one xorshift step: magic when the new state is even.
    SeededTickRandom reference(42);
    JadTrainerSession session(42, jadRules);
    std::vector<JadAttackStyle> styles;
    std::vector<JadAttackStyle> expected;
    for (int attack = 0; attack < 8; ++attack) {
        expected.push_back(reference.nextBool() ? JadAttackStyle::magic : JadAttackStyle::ranged);
    }
    while (styles.size() < expected.size()) {
        // Steps without an impact are skipped; the eighth impact comes at tick 8 * 8 = 64 and ends
        // the loop.
        if (const auto step = session.step(); step.impact) {
            styles.push_back(*step.impact);
        }
    }
    EXPECT_EQ(styles, expected);
    using enum JadAttackStyle;
    // The reference above would follow a change in the generator itself; this fixed list would
    // not.
    EXPECT_EQ(styles, (std::vector<JadAttackStyle>{magic, ranged, magic, magic, magic, ranged, ranged, magic}));

    JadTrainerSession again(42, jadRules);
    JadTrainerSession zero(0, jadRules);
    for (int tick = 0; tick < 40; ++tick) {
        again.step();
        zero.step();
    }
    JadTrainerSession replay(42, jadRules);
    for (int tick = 0; tick < 40; ++tick) {
        replay.step();
    }
    EXPECT_EQ(again, replay);
    // Seed 0 starts from a substitute state, since xorshift never leaves zero. Forty ticks bring
    // five impacts, at 8 to 40, and the sixth draw belongs to the attack that lands at 48, so
    // styles are drawn ahead of their cue.
    EXPECT_EQ(zero.random().state(), [] {
        SeededTickRandom fromZero(SeededTickRandom::zeroSeedState);
        for (int draw = 0; draw < 6; ++draw) {
            fromZero.nextBool();
        }
        return fromZero.state();
    }());
}

TEST(JadDrillSession, TripleStaggerCuesAndLands) {
    JadDrillSession session(7, JadDrillMode::triple, jadRules);
    std::map<std::int64_t, std::vector<std::int64_t>> cuesAt;
    std::map<std::int64_t, std::vector<std::int64_t>> impactsAt;
    for (int tick = 1; tick <= 16; ++tick) {
        const auto step = session.step();
        EXPECT_EQ(step.tick, tick);
        for (const auto& [attacker, style] : step.cues) {
            cuesAt[step.tick].push_back(attacker);
        }
        for (const auto& impact : step.impacts) {
            impactsAt[step.tick].push_back(impact.attacker);
            EXPECT_FALSE(impact.correct);  // prayer none
        }
    }
    // Attacker n is first cued at 5 + 2n and again 8 ticks later. The third Jad's second cue would
    // fall on tick 17, just past the end of the run.
    EXPECT_EQ(cuesAt,
              (std::map<std::int64_t, std::vector<std::int64_t>>{{5, {0}}, {7, {1}}, {9, {2}}, {13, {0}}, {15, {1}}}));
    EXPECT_EQ(impactsAt,
              (std::map<std::int64_t, std::vector<std::int64_t>>{{8, {0}}, {10, {1}}, {12, {2}}, {16, {0}}}));
    EXPECT_EQ(session.totalImpacts(), 4);
    EXPECT_EQ(session.accuracy(), 0.0);
}

TEST(JadDrillSession, SixJadsOneTickApartAndHealerCounter) {
    JadDrillSession six(1, JadDrillMode::six, JadTrainerRules::make(8, 3, 1, ""));
    // Seven steps stop just before the first impact, so the next six ticks bring one attacker
    // each, in order.
    for (int tick = 1; tick < 8; ++tick) {
        six.step();
    }
    for (std::int64_t attacker = 0; attacker < 6; ++attacker) {
        const auto step = six.step();
        ASSERT_EQ(step.impacts.size(), 1U);
        EXPECT_EQ(step.impacts[0].attacker, attacker);
    }
    // Tagging does nothing outside the healers mode.
    six.tagNextHealer();
    EXPECT_EQ(six.taggedHealers(), 0);

    JadDrillSession healers(1, JadDrillMode::healers, jadRules);
    for (int tag = 0; tag < 6; ++tag) {
        healers.tagNextHealer();
    }
    // The count stops at four, however often a healer is tagged.
    EXPECT_EQ(healers.taggedHealers(), 4);
    // The trailing underscore is needed because double is a C++ keyword.
    EXPECT_EQ(toString(JadDrillMode::double_), "2 Jads");
    EXPECT_EQ(fromString<JadDrillMode>("6 Jads"), JadDrillMode::six);
}

TEST(SolTrainerSession, ResponsesAreClearedByTheCueAndGraded) {
    SolTrainerSession session(11, solRules);
    EXPECT_EQ(session.accuracy(), 0.0);
    EXPECT_EQ(session.verification(), "test");
    std::optional<SolAttackStyle> cued;
    session.response = SolResponse::parry;  // before the cue: cleared by it
    while (!cued) {
        cued = session.step().cue;
    }
    // The cue wipes an answer given too early, so a guess made in advance cannot count.
    EXPECT_FALSE(session.response);
    // Left unanswered: incorrect.
    std::optional<SolTrainerStep> resolved;
    while (!resolved) {
        if (auto step = session.step(); step.resolved) {
            resolved = step;
        }
    }
    EXPECT_EQ(resolved->resolved, cued);
    EXPECT_EQ(resolved->correct, false);

    // The next one answered right.
    cued.reset();
    // The reset above matters: with the old cue still held, this loop would end before a step was
    // taken.
    while (!cued) {
        cued = session.step().cue;
    }
    // Set after the cue, which would otherwise clear it, and left in place until the attack
    // resolves.
    session.response = SolTrainerSession::expectedResponse(*cued);
    while (true) {
        if (auto step = session.step(); step.resolved) {
            EXPECT_EQ(step.correct, true);
            break;
        }
    }
    // One unanswered and one correct attack give 1/2.
    EXPECT_EQ(session.accuracy(), 0.5);
    EXPECT_EQ(SolTrainerSession::expectedResponse(SolAttackStyle::shieldTwo), SolResponse::retreatTwo);
    EXPECT_EQ(toString(SolResponse::diagonal), "Step diagonal");
}

TEST(FlickTrainerSession, OffsetsWithinAHundredMillisecondsCount) {
    FlickTrainerSession session;
    EXPECT_EQ(session.accuracy(), 0.0);
    // The limit of 100 is inclusive on both sides. A step without an offset still delivers its
    // beat but adds no sample, so the fourth entry leaves the total at three.
    for (const std::optional<std::int64_t> offset :
         {std::optional<std::int64_t>(-100), std::optional<std::int64_t>(100), std::optional<std::int64_t>(101),
          std::optional<std::int64_t>()}) {
        const auto frame = session.step(offset);
        EXPECT_EQ(frame.events, std::vector<FlickTrainerEvent>{FlickTrainerEvent::beat});
    }
    EXPECT_EQ(session.samples(), (std::vector<std::int64_t>{-100, 100, 101}));
    EXPECT_DOUBLE_EQ(session.accuracy(), 2.0 / 3.0);
    session.record(-101);
    // The offset of -101 misses as well, which makes it 2 of 4.
    EXPECT_DOUBLE_EQ(session.accuracy(), 0.5);
    // The next beat is already queued, and recording a sample on its own does not touch the queue.
    EXPECT_EQ(session.engine().pendingEvents().size(), 1U);
}

}  // namespace
}  // namespace orvane
