#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/attempts/AttemptSplitCompare.h"

namespace orvane {
namespace {

const Instant kBase = Instant(std::chrono::seconds(1'700'000'000));

CombatAttempt attemptAt(std::string id, int minute, std::optional<std::int64_t> wave,
                        AttemptOutcome outcome = AttemptOutcome::death, std::string slug = "inferno") {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = std::move(slug);
    attempt.startedAt = kBase + std::chrono::minutes(minute);
    attempt.outcome = outcome;
    attempt.deepestWave = wave;
    return attempt;
}

AttemptDetail timed(const CombatAttempt& attempt, std::vector<std::pair<std::int64_t, std::int64_t>> marks) {
    AttemptDetail detail;
    detail.attempt = attempt;
    for (const auto& [ordinal, ms] : marks) {
        detail.splits.push_back({.id = "",
                                 .attemptID = attempt.id,
                                 .eventID = "",
                                 .ordinal = ordinal,
                                 .label = fmt::format("Wave {}", ordinal),
                                 .elapsedMilliseconds = ms});
    }
    return detail;
}

std::string bestID(const std::vector<CombatAttempt>& attempts, const std::vector<AttemptDetail>& details) {
    const auto result = AttemptSplitCompare::compare(attempts, details, {});
    return result ? result->bestAttempt.id : "none";
}

TEST(AttemptSplitCompareBest, RuleOrder) {
    const auto completedSlow = attemptAt("done", 1, 30, AttemptOutcome::completed);
    const auto deathFast = attemptAt("died", 2, 30);
    EXPECT_EQ(
        bestID({completedSlow, deathFast}, {timed(completedSlow, {{30, 900000}}), timed(deathFast, {{30, 1000}})}),
        "done");

    const auto slower = attemptAt("slow", 1, 30, AttemptOutcome::completed);
    const auto faster = attemptAt("fast", 2, 30, AttemptOutcome::completed);
    EXPECT_EQ(bestID({slower, faster}, {timed(slower, {{30, 612000}}), timed(faster, {{30, 598500}})}), "fast");
    EXPECT_EQ(bestID({faster, slower}, {timed(slower, {{30, 598500}}), timed(faster, {{30, 612000}})}), "slow");

    const auto withTime = attemptAt("timed", 1, 30);
    const auto without = attemptAt("untimed", 2, 30);
    EXPECT_EQ(bestID({withTime, without}, {timed(withTime, {{30, 700000}})}), "timed");

    // Deeper wave first; no wave counts below wave 0; then later start, then greater id.
    EXPECT_EQ(bestID({attemptAt("shallow", 1, 0), attemptAt("none", 2, std::nullopt)}, {}), "shallow");
    EXPECT_EQ(bestID({attemptAt("early", 1, 5), attemptAt("late", 2, 5)}, {}), "late");
    EXPECT_EQ(bestID({attemptAt("b", 1, 5), attemptAt("a", 1, 5)}, {}), "b");
}

TEST(AttemptSplitCompare, OnlyTheLatestEncounterAndNeedsAWave) {
    const auto deepElsewhere = attemptAt("old", 1, 60, AttemptOutcome::completed, "colosseum");
    const auto here = attemptAt("new", 2, 12);
    const auto result = AttemptSplitCompare::compare({deepElsewhere, here}, {}, {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->encounterSlug, "inferno");
    EXPECT_EQ(result->bestAttempt.id, "new");
    EXPECT_EQ(result->latestAttempt.id, "new");
    EXPECT_EQ(result->personalBestWave, 12);

    EXPECT_FALSE(AttemptSplitCompare::compare({}, {}, {}));
    EXPECT_FALSE(AttemptSplitCompare::compare({deepElsewhere, attemptAt("x", 3, std::nullopt)}, {}, {}));
}

TEST(AttemptSplitCompare, PerWaveRowsOfBothRuns) {
    const auto best = attemptAt("best", 1, 3, AttemptOutcome::completed);
    const auto latest = attemptAt("latest", 2, 2);
    const auto result = AttemptSplitCompare::compare(
        {best, latest}, {timed(best, {{1, 30000}, {2, 25000}, {3, 70000}}), timed(latest, {{1, 20000}, {2, 50000}})},
        {});
    ASSERT_TRUE(result);
    const std::vector<AttemptSplitCompareRow> rows = {
        {"Wave 1", 30.0, 20.0}, {"Wave 3", 40.0, std::nullopt}, {"Wave 2", std::nullopt, 30.0}};
    EXPECT_EQ(result->rows, rows);
}

TEST(AttemptSplitCompare, SectionRows) {
    const auto only = attemptAt("only", 1, 12);
    const AttemptAnalyzer::SectionsBySlug sections = {{"inferno", {{"Early", 1, 15}, {"Late", 16, 30}}}};
    const auto result = AttemptSplitCompare::compare({only}, {timed(only, {{1, 10000}, {12, 240000}})}, sections);
    ASSERT_TRUE(result);
    const std::vector<AttemptSplitCompareRow> rows = {{"Early", 240.0, 240.0}};
    EXPECT_EQ(result->rows, rows);

    // A label listed twice in one run: its first time counts, and the row appears once.
    const auto durations = AttemptSplitCompare::Durations{{"Wave 1", 3.0}, {"Wave 1", 9.0}};
    EXPECT_EQ(AttemptSplitCompare::orderedLabels(durations, durations, {}), std::vector<std::string>{"Wave 1"});
}

TEST(AttemptSplitCompare, SecondsAndDeltaTexts) {
    const std::vector<std::pair<std::optional<double>, std::string>> seconds = {{45.26, "45.3s"},
                                                                                {59.96, "60.0s"},
                                                                                {60.4, "1:00"},
                                                                                {89.5, "1:30"},
                                                                                {3725, "62:05"},
                                                                                {std::nullopt, "\u2014"},
                                                                                {1e300, "153333333333333333:20"}};
    for (const auto& [value, text] : seconds) {
        EXPECT_EQ(AttemptSplitCompare::formatSeconds(value), text);
    }
    const std::vector<std::pair<std::optional<double>, std::string>> deltas = {
        {0.04, "same"}, {-0.04, "same"}, {3.21, "+3.2s"}, {-1.5, "\u22121.5s"}, {std::nullopt, "\u2014"}};
    for (const auto& [value, text] : deltas) {
        EXPECT_EQ(AttemptSplitCompare::formatDelta(value), text);
    }
}

}  // namespace
}  // namespace orvane
