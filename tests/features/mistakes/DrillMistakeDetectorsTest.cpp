/*
 * Runs the two drill detectors on hand-built reviews and checks the events they give: which
 * samples or hits are reported, under which id, with which evidence text. The helpers build a
 * review, wrap it with a result and kind definitions in a context, and each detector reads only
 * that context. Ids are hashed from a key of kind, result, signal and position, so a repeated run
 * must give equal events. Later tests compare a live review with one rebuilt from stored metrics,
 * and take away the review or the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "features/mistakes/DrillMistakeDetectors.h"
#include "features/mistakes/DrillMistakeID.h"
#include "features/mistakes/LateSwitchDrillDetector.h"
#include "features/mistakes/MeleeRangeDrillDetector.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

const Instant drillRecordedAt{std::chrono::seconds(1'750'000'000)};

SimResult drillResult(std::string id = "r1", std::string slug = "single-jad") {
    return SimResult(std::move(id), "p1", std::move(slug), "graded", 1, 60'000, 0.5, "{}", drillRecordedAt);
}

DrillReviewHit drillHit(std::int64_t tick, JadAttackStyle style, std::int64_t damage = 10) {
    return DrillReviewHit{.tick = tick, .attackerID = "jad", .style = style, .damage = damage};
}

// Without kinds, the detectors must use their own threshold and version. Review and result go in
// separately, so a test can pair a review with another result or reset one of the two.
MistakeDetectionContext drillContext(DrillReview review, std::vector<MistakeKindDef> kinds = {},
                                     SimResult result = drillResult()) {
    MistakeDetectionContext context;
    context.profileID = "p1";
    context.drillReview = std::move(review);
    context.simResult = std::move(result);
    context.kindDefs = MistakeDetectionContext::kindMap(kinds);
    return context;
}

// The ids are written out as literals, so a change to the hashing or the key text fails here even
// if detector and helper change together. The 5 that opens the third group marks a name-based
// SHA-1 UUID.
TEST(DrillMistakeID, KeysHashToNameBasedUuids) {
    EXPECT_EQ(DrillMistakeID::make("late-switch|r1|latency|2").text(), "657d33ed-fec4-53dc-b094-5125de250d39");
    EXPECT_EQ(DrillMistakeID::make("position-error|r1|melee|1").text(), "d1bff71d-f6aa-5406-8f16-c4014d95d04b");
}

TEST(DrillMistakeEvidence, CompactSortedAndSlashEscaped) {
    // The arguments are latency, threshold, sample index and total, while the output has its keys
    // in alphabetical order. The text is compared byte for byte, so spacing and key order matter.
    EXPECT_EQ(LateSwitchDrillDetector::evidenceJSON(1350, 1200, 2, 5),
              R"({"latencyMs":1350,"sampleIndex":2,"signal":"latency","thresholdMs":1200,"totalSwitches":5})");
    EXPECT_EQ(MeleeRangeDrillDetector::evidenceJSON(7, 0, "a/b"),
              R"({"damage":0,"scenarioSlug":"a\/b","signal":"melee-range","tick":7})");
    // The byte 0xff cannot occur in UTF-8, so the slug cannot be encoded and the whole evidence
    // falls back to an empty object, losing tick and damage too.
    EXPECT_EQ(MeleeRangeDrillDetector::evidenceJSON(7, 3, "bad\xff"), "{}");
}

TEST(DrillMistakeLateSwitch, StrictlyAboveTheThresholdIsLate) {
    const LateSwitchDrillDetector detector("late-switch");
    // With the built-in limit of 1200, 900 is below and 1200 is equal, so neither counts. Only
    // 1201 is late, and its zero-based index 2 goes into both the key and the evidence.
    const auto events = detector.detect(drillContext({.switchLatenciesMs = {900, 1200, 1201}}));
    ASSERT_EQ(events.size(), 1U);
    const MistakeEvent& event = events[0];
    EXPECT_EQ(event.id, DrillMistakeID::make("late-switch|r1|latency|2"));
    EXPECT_EQ(event.detectorVersion, 1);
    EXPECT_EQ(event.evidenceJSON,
              R"({"latencyMs":1201,"sampleIndex":2,"signal":"latency","thresholdMs":1200,"totalSwitches":3})");
    EXPECT_EQ(event.profileID, "p1");
    EXPECT_EQ(event.simResultID, "r1");
    // A drill event hangs on its result instead of an attempt, so the attempt id, wave and tick
    // stay empty and the time is that of the recorded result.
    EXPECT_EQ(event.attemptID, std::nullopt);
    EXPECT_EQ(event.encounterSlug, "single-jad");
    EXPECT_EQ(event.wave, std::nullopt);
    EXPECT_EQ(event.tick, std::nullopt);
    EXPECT_EQ(event.at, drillRecordedAt);
}

TEST(DrillMistakeLateSwitch, TheKindsThresholdAndVersionApply) {
    struct Case {
        const char* name;
        std::map<std::string, MistakeKindConstant> constants;
        std::vector<std::int64_t> lateIndexes;
    };
    const std::vector<std::int64_t> latencies = {899, 900, 901, 1201};
    // The limit is cut to a whole number before the comparison. 900.7 becomes 900, so 900 itself
    // passes while 901 and 1201 at indexes 2 and 3 are late. With 1200 only index 3 is left.
    const Case cases[] = {
        {"900.7 truncates to 900", {{"lateThresholdMs", {900.7, ""}}}, {2, 3}},
        {"no constant uses 1200", {}, {3}},
        {"a NaN threshold counts as missing", {{"lateThresholdMs", {std::nan(""), ""}}}, {3}},
    };
    for (const Case& c : cases) {
        MistakeKindDef kind;
        kind.id = "late-switch";
        kind.detectorVersion = 4;
        kind.constants = c.constants;
        const auto events =
            LateSwitchDrillDetector("late-switch").detect(drillContext({.switchLatenciesMs = latencies}, {kind}));
        std::vector<std::int64_t> indexes;
        for (const auto& event : events) {
            // The kind's version applies even in the cases where its threshold is missing or
            // unusable.
            EXPECT_EQ(event.detectorVersion, 4) << c.name;
            indexes.push_back(nlohmann::json::parse(event.evidenceJSON).at("sampleIndex").get<std::int64_t>());
        }
        EXPECT_EQ(indexes, c.lateIndexes) << c.name;
    }
}

TEST(DrillMistakeMeleeRange, EveryMeleeHitIsKeyedByItsPosition) {
    // Positions count through the full hit list, ranged and magic included, so the melee hits are
    // 1 and 3, not 0 and 1. The hit at tick 9 did no damage and is still reported.
    const DrillReview review{.hits = {drillHit(8, JadAttackStyle::ranged), drillHit(9, JadAttackStyle::melee, 0),
                                      drillHit(16, JadAttackStyle::magic), drillHit(17, JadAttackStyle::melee, 12)}};
    const auto events =
        MeleeRangeDrillDetector("position-error").detect(drillContext(review, {}, drillResult("r1", "a/b")));
    ASSERT_EQ(events.size(), 2U);
    // The same literal as in the key test above, which ties the detector to the key
    // "position-error|r1|melee|1".
    EXPECT_EQ(events[0].id.text(), "d1bff71d-f6aa-5406-8f16-c4014d95d04b");
    EXPECT_EQ(events[1].id, DrillMistakeID::make("position-error|r1|melee|3"));
    EXPECT_EQ(events[0].tick, 9);
    EXPECT_EQ(events[1].tick, 17);
    EXPECT_EQ(events[0].evidenceJSON, R"({"damage":0,"scenarioSlug":"a\/b","signal":"melee-range","tick":9})");
    EXPECT_EQ(events[0].detectorVersion, 1);
}

TEST(DrillMistakeDetectors, AStoredResultNeverGivesPositionErrors) {
    const DrillReview live{.hits = {drillHit(9, JadAttackStyle::melee)}, .switchLatenciesMs = {1500}};
    const SimResult stored =
        SimResult::fromDrillReview("p1", "single-jad", "graded", 1, 60'000, live, "{}", "r1", drillRecordedAt);
    // What a stored result still tells: its latencies, never its hits.
    const auto metrics = stored.metrics();
    // The metrics are dereferenced on the next line, so the test has to stop here if they cannot
    // be read.
    ASSERT_TRUE(metrics);
    const DrillReview rebuilt{.switchLatenciesMs = metrics->switchLatenciesMs};
    std::vector<std::string> liveKinds;
    std::vector<std::string> storedKinds;
    for (const auto& detector : DrillMistakeDetectors::all()) {
        for (const auto& event : detector->detect(drillContext(live, {}, stored))) {
            liveKinds.push_back(event.kindID);
        }
        for (const auto& event : detector->detect(drillContext(rebuilt, {}, stored))) {
            storedKinds.push_back(event.kindID);
        }
    }
    // The comparison covers order as well, so the late-switch detector must come before the
    // position-error one in the shared list.
    EXPECT_EQ(liveKinds, (std::vector<std::string>{"late-switch", "position-error"}));
    EXPECT_EQ(storedKinds, (std::vector<std::string>{"late-switch"}));
}

TEST(DrillMistakeDetectors, NothingWithoutAReviewOrAResult) {
    // A latency of 5000 would be late, so an empty answer can only come from the missing result.
    MistakeDetectionContext noResult = drillContext({.switchLatenciesMs = {5000}});
    noResult.simResult.reset();
    MistakeDetectionContext noReview = drillContext({});
    noReview.drillReview.reset();
    for (const auto& detector : DrillMistakeDetectors::all()) {
        EXPECT_TRUE(detector->detect(noResult).empty()) << detector->kindID();
        EXPECT_TRUE(detector->detect(noReview).empty()) << detector->kindID();
    }
    // Deriving twice gives the same ids.
    const auto context = drillContext({.switchLatenciesMs = {5000, 6000}});
    EXPECT_EQ(DrillMistakeDetectors::all()[0]->detect(context), DrillMistakeDetectors::all()[0]->detect(context));
}

}  // namespace
}  // namespace orvane
