/*
 * Runs two death detectors over a hand-built fight and checks when each reports and what the event
 * contains. A fight bundles an attempt's detail with the kind definitions that hold the
 * thresholds; running it packs both into a detection context and hands that to one detector. One
 * detector judges supplies used per wave, the other the last hits before death. Tests adjust the
 * fight first and run it afterwards, since the context is built anew on each run.
 */
#include <gtest/gtest.h>

#include "features/mistakes/ComboDeathDetector.h"
#include "features/mistakes/DeterministicMistakeID.h"
#include "features/mistakes/DiedWithSuppliesDetector.h"

namespace orvane {
namespace {

const Instant deathStart{std::chrono::seconds(1'760'000'000)};

// Offsets are in milliseconds from the start of the attempt, so hit gaps can be finer than a game
// tick.
Instant deathAt(std::int64_t ms) { return deathStart + std::chrono::milliseconds(ms); }

const DiedWithSuppliesDetector diedWithSupplies("died-with-supplies");
const ComboDeathDetector combo("combo-death");

// The two kinds get different versions, 4 and 7, so an event that carries the wrong definition's
// version is noticed.
MistakeKindDef deathKind(std::string id, std::int64_t version) {
    MistakeKindDef kind;
    kind.id = std::move(id);
    kind.detectorVersion = version;
    return kind;
}

AttemptSupplyUse deathSupply(std::int64_t quantity) {
    AttemptSupplyUse supply;
    supply.quantity = quantity;
    return supply;
}

// Order matters: tests reach into index 0 for the supplies kind and index 1 for the combo kind.
// With the defaults, the supplies signal needs 5 waves and at most 0.5 supplies per wave, and a
// combo must total less than 0.5 times 100, or 50.
std::vector<MistakeKindDef> deathKinds(double minWaves = 5, double low = 0.5, double window = 2, double fraction = 0.5,
                                       double maxHP = 100) {
    MistakeKindDef supplies = deathKind("died-with-supplies", 4);
    supplies.constants = {{"lowConsumptionPerWave", {low, ""}}, {"minWavesForSignal", {minWaves, ""}}};
    MistakeKindDef comboKind = deathKind("combo-death", 7);
    comboKind.constants = {
        {"comboWindowTicks", {window, ""}}, {"survivableFraction", {fraction, ""}}, {"assumedMaxHP", {maxHP, ""}}};
    return {supplies, comboKind};
}

// The defaults sit right on the supplies limit: 3 used over 6 waves is 0.5, which is still
// reported. A fresh fight has no hits, so the combo detector needs them added.
struct DeathFight {
    AttemptDetail detail;
    std::vector<MistakeKindDef> kinds = deathKinds();

    explicit DeathFight(std::int64_t deepestWave = 6, std::int64_t suppliesUsed = 3) {
        detail.attempt.id = "a1";
        detail.attempt.profileID = "p1";
        detail.attempt.encounterSlug = "inferno";
        detail.attempt.startedAt = deathStart;
        detail.attempt.endedAt = deathAt(60'000);
        detail.attempt.outcome = AttemptOutcome::death;
        detail.attempt.deepestWave = deepestWave;
        // One record of quantity 1 per unit, so the detector has to add up several records.
        for (std::int64_t i = 0; i < suppliesUsed; ++i) {
            detail.supplies.push_back(deathSupply(1));
        }
    }
    // The ordinal is passed explicitly because hits may be added out of order or share a time.
    void hit(std::int64_t ordinal, std::int64_t ms, std::int64_t amount, std::optional<std::int64_t> wave = 6,
             std::optional<std::string> prayer = std::nullopt) {
        AttemptDeathHit hit;
        hit.ordinal = ordinal;
        hit.occurredAt = deathAt(ms);
        hit.wave = wave;
        hit.amount = amount;
        hit.activePrayer = std::move(prayer);
        detail.deathHits.push_back(std::move(hit));
    }
    // The fight is left unchanged, so the same one can be run through both detectors or run twice.
    std::vector<MistakeEvent> run(const MistakeDetector& detector) const {
        MistakeDetectionContext context;
        context.profileID = "p1";
        context.attempt = detail;
        context.kindDefs = MistakeDetectionContext::kindMap(kinds);
        return detector.detect(context);
    }
};

// The id depends on the kind and the attempt, so detecting the same death again gives the same id.
// The literal pins the derivation; a change to it would show up here.
TEST(DeathMistakeDetectors, IdsAndOnlyDeaths) {
    EXPECT_EQ(DeterministicMistakeID::make("combo-death", "a1").text(), "f4f5bec1-b564-53b5-a48b-cf988fa9faea");
    EXPECT_NE(DeterministicMistakeID::make("died-with-supplies", "a1"),
              DeterministicMistakeID::make("combo-death", "a1"));
    DeathFight fight;
    // Hits of 20 and 29 within 600 ms, together with the default supplies, satisfy both detectors,
    // which makes this fight the baseline for what follows.
    fight.hit(0, 0, 20);
    fight.hit(1, 600, 29);
    ASSERT_EQ(fight.run(diedWithSupplies).size(), 1u);
    ASSERT_EQ(fight.run(combo).size(), 1u);
    for (const auto outcome : {AttemptOutcome::completed, AttemptOutcome::abandoned, AttemptOutcome::inProgress}) {
        // Each outcome is tried on a copy, so the outcome is the only difference from the fight
        // that was reported.
        DeathFight other = fight;
        other.detail.attempt.outcome = outcome;
        EXPECT_TRUE(other.run(diedWithSupplies).empty());
        EXPECT_TRUE(other.run(combo).empty());
    }
    // A missing or unusable constant silences its own kind only.
    DeathFight missing = fight;
    missing.kinds[1].constants.erase("assumedMaxHP");
    EXPECT_TRUE(missing.run(combo).empty());
    EXPECT_EQ(missing.run(diedWithSupplies).size(), 1u);
    // NaN stands for a constant that is present but unusable, and it is treated like a missing
    // one.
    missing.kinds[0].constants["minWavesForSignal"].value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(missing.run(diedWithSupplies).empty());
}

// Wave 5 with 2 used gives 0.4 and is reported, and 3 over 6 equals the limit and still counts,
// while 4 over 6 is about 0.67 and does not. Below 5 waves, or with no wave known, nothing is
// reported even with no supplies used.
TEST(DeathMistakeDetectors, DiedWithSuppliesJudgesTheRatioFromTheSignalWave) {
    struct Case {
        std::optional<std::int64_t> wave;
        std::int64_t used;
        bool reported;
    };
    for (const Case c : {Case{5, 2, true}, Case{4, 0, false}, Case{0, 0, false}, Case{std::nullopt, 0, false},
                         Case{6, 3, true}, Case{6, 4, false}}) {
        DeathFight fight(0, c.used);
        // Set separately because the constructor takes a plain number and cannot express an
        // unknown wave.
        fight.detail.attempt.deepestWave = c.wave;
        EXPECT_EQ(fight.run(diedWithSupplies).size(), c.reported ? 1u : 0u) << c.wave.value_or(-1) << "/" << c.used;
    }
    DeathFight third(3, 1);
    third.kinds = deathKinds(1, 0.5);
    // Without an end time the event is dated by the attempt's start. The ratio 1/3 is written with
    // four decimals.
    third.detail.attempt.endedAt.reset();
    const auto events = third.run(diedWithSupplies);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].evidenceJSON, R"({"ratio":0.3333,"suppliesUsed":1,"wave":3,"waves":3})");
    EXPECT_EQ(events[0].at, deathStart);
    EXPECT_EQ(events[0].wave, 3);
    EXPECT_EQ(events[0].detectorVersion, 4);
    DeathFight saturated(3, 0);
    saturated.kinds = deathKinds(1, 9e18);
    // The sum of both quantities would overflow int64, so it must stop at the maximum. The huge
    // limit of 9e18 keeps the resulting ratio, about 3.07e18, low enough to be reported.
    saturated.detail.supplies = {deathSupply(std::numeric_limits<std::int64_t>::max()), deathSupply(5)};
    ASSERT_EQ(saturated.run(diedWithSupplies).size(), 1u);
    EXPECT_NE(saturated.run(diedWithSupplies)[0].evidenceJSON.find("\"suppliesUsed\":9223372036854775807"),
              std::string::npos);
}

// Gaps are compared in game ticks of 600 ms, rounded to the nearest: 1,000 ms is 1.67 ticks and
// counts as 2, and 700 ms counts as 1 and fits a window of 1. The damage must stay below 50, so 20
// + 29 is reported and 20 + 30 is not.
TEST(DeathMistakeDetectors, ComboDeathWantsAQuickSurvivableBurst) {
    struct Case {
        std::int64_t gapMs;
        double window;
        std::int64_t second;
        bool reported;
    };
    for (const Case c : {Case{1000, 2, 29, true}, Case{1000, 1, 29, false}, Case{700, 1, 29, true},
                         Case{600, 2, 30, false}, Case{600, 2, 29, true}}) {
        DeathFight fight;
        fight.kinds = deathKinds(5, 0.5, c.window);
        fight.hit(0, 0, 20);
        fight.hit(1, c.gapMs, c.second);
        EXPECT_EQ(fight.run(combo).size(), c.reported ? 1u : 0u) << c.gapMs << " " << c.window << " " << c.second;
    }
    DeathFight single;
    // One hit is not a combo, however small.
    single.hit(0, 0, 1);
    EXPECT_TRUE(single.run(combo).empty());
    // Same instant: the higher ordinal is the final hit.
    DeathFight tied;
    // Added in reverse to show that ordinals decide. The final hit has no wave, so the event takes
    // the attempt's deepest wave, 6, and not the 2 of the hit before it. The reported prayer is
    // the final hit's too.
    tied.hit(1, 600, 29, std::nullopt, "magic");
    tied.hit(0, 600, 20, 2, "ranged/x");
    const auto events = tied.run(combo);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].evidenceJSON, R"({"lastHits":[20,29],"prayerOnFinalHit":"magic","totalDamage":49})");
    EXPECT_EQ(events[0].wave, 6);  // the deepest wave
    EXPECT_EQ(events[0].at, deathAt(600));
    EXPECT_EQ(events[0].id, DeterministicMistakeID::make("combo-death", "a1"));
    // An unknown prayer is written as null, so the key stays in the evidence.
    DeathFight plain;
    plain.hit(0, 0, 20);
    plain.hit(1, 600, 29);
    EXPECT_EQ(plain.run(combo)[0].evidenceJSON, R"({"lastHits":[20,29],"prayerOnFinalHit":null,"totalDamage":49})");
}

}  // namespace
}  // namespace orvane
