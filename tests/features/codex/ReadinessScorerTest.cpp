/*
 * Checks how boss readiness factors, player data and attempt telemetry combine into a 0 to 100
 * score with explanatory lines, and how practice drill results feed that telemetry. Scoring keeps
 * the factors of the requested boss, marks each as met or not, then divides earned weight by total
 * weight. Telemetry joins as an additional factor of weight 10. The drill tests work one stage
 * earlier, on the telemetry value that can be handed to the scorer.
 */
#include "features/codex/ReadinessScorer.h"

#include <gtest/gtest.h>

#include "features/codex/PracticeDrillReadiness.h"

namespace orvane {
namespace {

// Both slugs are derived from the id whatever the kind, so a test can build the matching flag key
// itself: id "0" is looked up as "unlock-0", and id "item" as "item-item". Skill and ladder fields
// stay at their defaults until the caller sets them.
GameBossReadinessFactor readinessFactor(std::string id, std::int64_t weight, BossReadinessFactorKind kind,
                                        std::string boss = "vorkath", std::int64_t sort = 0) {
    GameBossReadinessFactor factor;
    factor.id = id;
    factor.bossSlug = std::move(boss);
    factor.sort = sort;
    factor.kind = kind;
    factor.label = "Label " + id;
    factor.weight = weight;
    factor.unlockSlug = "unlock-" + id;
    factor.itemSlug = "item-" + id;
    return factor;
}

// Unlock factors whose key is owned exactly when `met` says so.
struct ScoreCase {
    const char* what;
    std::vector<std::pair<std::int64_t, bool>> weights;
    // Empty means no telemetry is passed at all, which also keeps its weight of 10 out of the
    // total.
    std::optional<double> evidence;
    std::int64_t score;
};

// The rows pin two separate roundings. Weights 1 and 7 with the first met give 1/8 = 12.5%, which
// becomes 13. Evidence 0.25 earns 2.5 of 10, rounded to 3 before dividing, so 3/20 gives 15;
// dividing the unrounded 2.5 would give 13. With all weights 0 the total is 0 and the score must
// be 0 instead of a division by zero.
TEST(ReadinessScorerTest, ScoreIsEarnedOverTotalRoundedHalfAway) {
    const std::vector<ScoreCase> cases = {
        {"20/20/20 with two met", {{20, true}, {20, true}, {20, false}}, std::nullopt, 67},
        {"1 and 7 with the first met", {{1, true}, {7, false}}, std::nullopt, 13},
        {"90 all met plus evidence 0.5", {{45, true}, {45, true}}, 0.5, 95},
        {"all weights 0", {{0, true}, {0, false}}, std::nullopt, 0},
        {"evidence 0.25 earns 3", {{10, false}}, 0.25, 15},
    };
    for (const auto& c : cases) {
        std::vector<GameBossReadinessFactor> factors;
        ReadinessScorer::Flags owned;
        for (std::size_t i = 0; i < c.weights.size(); ++i) {
            factors.push_back(readinessFactor(std::to_string(i), c.weights[i].first, BossReadinessFactorKind::unlock));
            // An unmet factor gets an explicit false entry here, so the value of the flag has to
            // be read and not just the presence of its key.
            owned["unlock-" + std::to_string(i)] = c.weights[i].second;
        }
        std::optional<AttemptReadinessTelemetry> telemetry;
        if (c.evidence) {
            telemetry = AttemptReadinessTelemetry{.attemptCount = 4, .evidenceScore = *c.evidence, .components = {}};
        }
        const auto assessment = ReadinessScorer::assess("vorkath", factors, nullptr, {}, {}, owned, {}, telemetry);
        ASSERT_TRUE(assessment) << c.what;
        EXPECT_EQ(assessment->score, c.score) << c.what;
        // Telemetry is reported apart from the factor list, so it must not raise this count.
        EXPECT_EQ(assessment->factors.size(), c.weights.size()) << c.what;
    }
}

TEST(ReadinessScorerTest, NoFactorsMeansNoAssessmentEvenWithTelemetry) {
    const AttemptReadinessTelemetry telemetry{.attemptCount = 5, .evidenceScore = 1, .components = {}};
    // A factor of another boss is filtered out, which leaves the list as empty as in the second
    // call. Telemetry alone is not enough to produce a score.
    const auto other = readinessFactor("x", 10, BossReadinessFactorKind::unlock, "zulrah");
    EXPECT_FALSE(ReadinessScorer::assess("vorkath", {other}, nullptr, {}, {}, {}, {}, telemetry));
    EXPECT_FALSE(ReadinessScorer::assess("vorkath", {}, nullptr, {}, {}, {}, {}, std::nullopt));
}

TEST(ReadinessScorerTest, FactorKindsDetailsOrderAndTelemetryLine) {
    auto ranged = readinessFactor("ranged", 20, BossReadinessFactorKind::skill, "vorkath", 2);
    ranged.skill = "Ranged";
    ranged.level = 90;
    ranged.label = "Ranged 90";
    // No level is set, so the requirement falls back to 1, as the expected detail text shows.
    auto anyLevel = readinessFactor("prayer", 5, BossReadinessFactorKind::skill, "vorkath", 2);
    anyLevel.skill = "Prayer";
    // No minKC is set, so one kill of the predecessor is enough; the next factor sets 50 to show
    // the explicit case.
    auto ladder = readinessFactor("ladder", 10, BossReadinessFactorKind::ladderKC, "vorkath", 1);
    ladder.predecessorSlug = "zulrah";
    auto ladderMissing = readinessFactor("ladder2", 10, BossReadinessFactorKind::ladderKC, "vorkath", 1);
    ladderMissing.predecessorSlug = "nobody";
    ladderMissing.minKC = 50;
    const auto unlock = readinessFactor("unlock", 10, BossReadinessFactorKind::unlock, "vorkath", 0);
    const auto item = readinessFactor("item", 10, BossReadinessFactorKind::item, "vorkath", 0);

    // The factors are passed with sort values 2, 2, 1, 1, 0, 0, so the result has to be reordered,
    // and each tied pair shows whether the sort is stable.
    const auto none = ReadinessScorer::assess("vorkath", {ranged, anyLevel, ladder, ladderMissing, unlock, item},
                                              nullptr, {}, {}, {}, {}, std::nullopt);
    ASSERT_TRUE(none);
    std::vector<std::string> ids;
    std::vector<std::optional<std::string>> details;
    for (const auto& result : none->factors) {
        ids.push_back(result.factor.id);
        details.push_back(result.detail);
    }
    // Sort ascending, ties keep the given order.
    EXPECT_EQ(ids, (std::vector<std::string>{"unlock", "item", "ladder", "ladder2", "ranged", "prayer"}));
    // Without a snapshot no level or kill count is known, and none reads as 0.
    EXPECT_EQ(details, (std::vector<std::optional<std::string>>{
                           "Unlock not recorded", "Not in collection log", "KC unknown (1 needed)",
                           "KC unknown (50 needed)", "Ranged level unknown (90 needed)",
                           "Prayer level unknown (1 needed)"}));
    // Index 4 is the ranged factor after sorting. An unmet factor shows its weight as a loss, with
    // the Unicode minus sign U+2212 and not an ASCII hyphen.
    EXPECT_EQ(none->factors[4].scoreLine(), "\u221220: Ranged 90");
    EXPECT_FALSE(none->telemetryFactor);

    HiscoreSnapshot snapshot;
    // Level 90 equals the requirement exactly, so meeting it is inclusive.
    snapshot.skills = {{.name = "Ranged", .rank = 1, .level = 90, .xp = 0},
                       {.name = "Prayer", .rank = 1, .level = 1, .xp = 0}};
    const AttemptReadinessTelemetry telemetry{
        .attemptCount = 5, .evidenceScore = 0.7, .components = {{"completion", 0.6}, {"depth consistency", 0.8}}};
    const ReadinessScorer::KillCounts kills{{"zulrah", 3}};
    const ReadinessScorer::Flags unlocks{{"unlock-unlock", true}};
    // An entry that is present but false must give the same detail text as a missing one.
    const ReadinessScorer::Flags log{{"item-item", false}};
    // After sorting, the indexes used below are 0 unlock, 1 item, 2 ladder and 3 ranged.
    const auto some = ReadinessScorer::assess("vorkath", {ranged, ladder, unlock, item}, &snapshot, {}, kills, unlocks,
                                              log, telemetry);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->factors[3].scoreLine(), "+20: Ranged 90");
    EXPECT_FALSE(some->factors[3].detail);
    EXPECT_TRUE(some->factors[2].isMet);
    EXPECT_EQ(some->factors[1].detail, "Not in collection log");
    ASSERT_TRUE(some->telemetryFactor);
    // Evidence 0.7 of the telemetry weight 10 earns 7.
    EXPECT_EQ(some->telemetryFactor->earnedWeight, 7);
    EXPECT_EQ(some->telemetryFactor->label, "Recent attempt evidence");
    EXPECT_EQ(some->telemetryFactor->detail,
              "5 instrumented attempts \u00B7 completion 60% \u00B7 depth consistency 80%");
    // (20 + 10 + 10 + 7) / (50 + 10)
    EXPECT_EQ(some->score, 78);
}

SimResult practiceDrillResult(std::string scenario, double accuracy) {
    // Static so that every result in the process gets its own id: "r1", "r2" and so on. Apart from
    // the id, only scenario and accuracy differ between results.
    static int next = 0;
    return SimResult("r" + std::to_string(++next), "p", std::move(scenario), "normal", 1, 1000, accuracy, "{}",
                     Instant{});
}

TEST(PracticeDrillReadinessTest, MergesThreeOrMoreRelatedResults) {
    const AttemptReadinessTelemetry telemetry{
        .attemptCount = 5,
        .evidenceScore = 0.7,
        .components = {{"practice accuracy", 0.1}, {"completion", 0.6}, {"depth consistency", 0.8}}};
    // Just two of these three relate to the boss, as prayer-flick does not count for it. That is
    // below the minimum of three, so the telemetry comes back unchanged, including its old
    // practice accuracy of 0.1.
    const std::vector<SimResult> two = {practiceDrillResult("single-jad", 1.0), practiceDrillResult("legacy-jad", 0.5),
                                        practiceDrillResult("prayer-flick", 0.0)};
    EXPECT_EQ(PracticeDrillReadiness::mergingDrillAccuracy(telemetry, two, "tzkal-zuk"), telemetry);

    // With zuk-safe-line there are three related results, averaging (1.0 + 0.5 + 0.0) / 3 = 0.5.
    // Counting prayer-flick as well would give 0.375.
    const std::vector<SimResult> three = {
        practiceDrillResult("single-jad", 1.0), practiceDrillResult("legacy-jad", 0.5),
        practiceDrillResult("zuk-safe-line", 0.0), practiceDrillResult("prayer-flick", 0.0)};
    const auto merged = PracticeDrillReadiness::mergingDrillAccuracy(telemetry, three, "tzkal-zuk");
    ASSERT_TRUE(merged);
    // The old practice accuracy is replaced, not kept beside the new one, and the new component
    // goes last. Vector equality makes that order part of the check.
    EXPECT_EQ(merged->components, (std::vector<AttemptReadinessComponent>{
                                      {"completion", 0.6}, {"depth consistency", 0.8}, {"practice accuracy", 0.5}}));
    // The evidence score is recomputed as the plain mean of the merged components, 1.9 / 3 or
    // about 0.633, in place of the 0.7 passed in.
    EXPECT_DOUBLE_EQ(merged->evidenceScore, (0.6 + 0.8 + 0.5) / 3);
    EXPECT_EQ(merged->attemptCount, 5);

    // Drill results cannot create telemetry on their own, and for a boss with no related drills
    // the existing telemetry passes through untouched.
    EXPECT_FALSE(PracticeDrillReadiness::mergingDrillAccuracy(std::nullopt, three, "tzkal-zuk"));
    EXPECT_EQ(PracticeDrillReadiness::mergingDrillAccuracy(telemetry, three, "vorkath"), telemetry);
    const std::vector<SimResult> sol = {practiceDrillResult("sol-footwork", 1.0),
                                        practiceDrillResult("legacy-sol", 1.0), practiceDrillResult("legacy-sol", 0.7)};
    // Repeats of one scenario count as separate results: (1.0 + 1.0 + 0.7) / 3 = 0.9, whereas
    // averaging per scenario first would give 0.925.
    EXPECT_NEAR(PracticeDrillReadiness::drillAccuracyComponent(sol, "sol-heredit", 3)->score, 0.9, 1e-12);
}

}  // namespace
}  // namespace orvane
