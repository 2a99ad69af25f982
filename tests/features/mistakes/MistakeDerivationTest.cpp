/*
 * Checks the step that runs a whole set of detectors and merges their events, once for real fights
 * and once for drills. A fight goes in with its kind definitions and comes out as one ordered
 * list, while a drill is read back from its stored metrics or given as a live review. Definitions
 * are required for a fight but not for a drill.
 */
#include <gtest/gtest.h>

#include "features/mistakes/MistakeDetectorDerivation.h"
#include "sim/SimResultMetrics.h"

namespace orvane {
namespace {

const Instant derivationStart{std::chrono::seconds(1'760'000'000)};

// Only the metrics text varies between tests, so it alone decides what a stored drill can yield.
SimResult derivationDrill(std::string metricsJSON) {
    return SimResult("r1", "p1", "jad-drill", "normal", 7, 60'000, 0.5, std::move(metricsJSON), derivationStart);
}

// A death whose last hit lands with a brew used at the same instant: combo-death
// and brew-discipline fire at one time.
AttemptDetail derivationFight() {
    AttemptDetail detail;
    detail.attempt.id = "a1";
    detail.attempt.profileID = "p1";
    detail.attempt.encounterSlug = "fight-caves";
    detail.attempt.startedAt = derivationStart;
    detail.attempt.outcome = AttemptOutcome::death;
    detail.attempt.deepestWave = 3;
    detail.events.resize(1);
    detail.events[0].eventID = "e1";
    // The brew and the last death hit both fall at 5 seconds. This shared instant matters: the
    // order test needs two events that tie in time.
    detail.events[0].occurredAt = derivationStart + std::chrono::seconds(5);
    detail.supplies.resize(1);
    detail.supplies[0].id = "s1";
    detail.supplies[0].eventID = "e1";
    detail.supplies[0].itemName = "Saradomin brew";
    detail.supplies[0].quantity = 1;
    detail.supplies[0].wave = 3;
    detail.deathHits.resize(2);
    // The first hit lands 600 ms before the last, close enough for both to belong to one combo.
    detail.deathHits[0].occurredAt = derivationStart + std::chrono::milliseconds(4400);
    detail.deathHits[0].amount = 10;
    detail.deathHits[1].ordinal = 1;
    detail.deathHits[1].occurredAt = derivationStart + std::chrono::seconds(5);
    detail.deathHits[1].amount = 10;
    return detail;
}

MistakeKindDef derivationKind(std::string id, std::int64_t version) {
    MistakeKindDef kind;
    kind.id = std::move(id);
    kind.detectorVersion = version;
    return kind;
}

// The id combo-death appears twice, with versions 1 and 9, so the version on the resulting event
// shows which definition was used.
std::vector<MistakeKindDef> derivationKinds() {
    MistakeKindDef combo = derivationKind("combo-death", 1);
    combo.constants = {{"comboWindowTicks", {2, ""}}, {"survivableFraction", {0.5, ""}}, {"assumedMaxHP", {99, ""}}};
    return {combo, derivationKind("brew-discipline", 2), derivationKind("combo-death", 9)};
}

std::vector<std::string> kindsOf(const std::vector<MistakeEvent>& events) {
    std::vector<std::string> kinds;
    for (const auto& event : events) {
        kinds.push_back(event.kindID);
    }
    return kinds;
}

TEST(MistakeDerivation, RealFightsInCanonicalOrderWithTheFirstDefinition) {
    const MistakeDetectorDerivation derivation;
    // The size is asserted first because the next line indexes position 5 directly.
    ASSERT_EQ(MistakeDetectorDerivation::realFightDetectors().size(), 8u);
    EXPECT_EQ(MistakeDetectorDerivation::realFightDetectors()[5]->kindID(), "brew-discipline");
    const auto events = derivation.deriveMistakes(derivationFight(), derivationKinds());
    // Both events have the same time, so the kind id decides and "brew-discipline" sorts before
    // "combo-death".
    EXPECT_EQ(kindsOf(events), (std::vector<std::string>{"brew-discipline", "combo-death"}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at, events[1].at);
    // Version 1 belongs to the first definition; 9 would mean that the later duplicate had
    // replaced it.
    EXPECT_EQ(events[1].detectorVersion, 1);
    EXPECT_EQ(derivation.deriveMistakes(derivationFight(), derivationKinds()), events);
    EXPECT_TRUE(derivation.deriveMistakes(derivationFight(), {}).empty());
    EXPECT_TRUE(derivation.deriveMistakes(AttemptDetail{}, derivationKinds()).empty());
}

TEST(MistakeDerivation, StoredDrillsGiveOnlyLateSwitches) {
    const MistakeDetectorDerivation derivation;
    // Metrics that are empty or not JSON at all give no events, and no error either.
    EXPECT_TRUE(derivation.deriveMistakes(derivationDrill("{}"), {}).empty());
    EXPECT_TRUE(derivation.deriveMistakes(derivationDrill("not json"), {}).empty());
    // Against the built-in limit of 1200, the latencies 1500 and 2000 are late and 300 is not,
    // which makes two events.
    const auto drill = derivationDrill(SimResultMetrics::make({1500, 300, 2000}, 1, 40, 2).encodeJSONString());
    // No kinds: the drill detectors fall back to their built-in threshold.
    const auto events = derivation.deriveMistakes(drill, {});
    EXPECT_EQ(kindsOf(events), (std::vector<std::string>{"late-switch", "late-switch"}));
    for (const auto& event : events) {
        EXPECT_EQ(event.simResultID, "r1");
        EXPECT_EQ(event.profileID, "p1");
    }
    // The live form sees hits too, and runs the same detectors.
    DrillReview review;
    // The stored drill has two late switches but this review has one. A single event shows that
    // the latencies come from the review, with the result only giving it context.
    review.switchLatenciesMs = {1500};
    EXPECT_EQ(kindsOf(MistakeDetectorDerivation::deriveDrillMistakes(review, drill, {})),
              (std::vector<std::string>{"late-switch"}));
}

}  // namespace
}  // namespace orvane
