/*
 * Checks the side-by-side comparison of a player's best and latest run. compare takes the
 * encounter of the latest attempt, picks the best attempt within it, turns both runs' cumulative
 * split times into durations and lines those up by label. When sections are given for the
 * encounter, rows stand for sections instead of single waves. The formatting helpers then turn
 * seconds and differences into the text shown.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/attempts/AttemptSplitCompare.h"

namespace orvane {
namespace {

const Instant kCompareBase = Instant(std::chrono::seconds(1'700'000'000));

// The minute decides which run is the latest and also breaks ties between otherwise equal runs.
CombatAttempt compareAttemptAt(std::string id, int minute, std::optional<std::int64_t> wave,
                               AttemptOutcome outcome = AttemptOutcome::death, std::string slug = "inferno") {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = std::move(slug);
    attempt.startedAt = kCompareBase + std::chrono::minutes(minute);
    attempt.outcome = outcome;
    attempt.deepestWave = wave;
    return attempt;
}

// Each mark is a wave and the time elapsed since the start of the run, not the time spent in that
// wave.
AttemptDetail compareTimed(const CombatAttempt& attempt, std::vector<std::pair<std::int64_t, std::int64_t>> marks) {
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

// Returning "none" for a missing result turns it into a readable mismatch instead of a bad access.
std::string compareBestID(const std::vector<CombatAttempt>& attempts, const std::vector<AttemptDetail>& details) {
    const auto result = AttemptSplitCompare::compare(attempts, details, {});
    return result ? result->bestAttempt.id : "none";
}

TEST(AttemptSplitCompareBest, RuleOrder) {
    // Completion outranks time: the completed run wins with 900 seconds against a death after one.
    const auto completedSlow = compareAttemptAt("done", 1, 30, AttemptOutcome::completed);
    const auto deathFast = compareAttemptAt("died", 2, 30);
    EXPECT_EQ(compareBestID({completedSlow, deathFast},
                            {compareTimed(completedSlow, {{30, 900000}}), compareTimed(deathFast, {{30, 1000}})}),
              "done");

    // Between completed runs at the same wave the smaller time wins, 598.5 s against 612 s. The
    // second check swaps the times, so neither the later start nor the order of the list can
    // explain the result.
    const auto slower = compareAttemptAt("slow", 1, 30, AttemptOutcome::completed);
    const auto faster = compareAttemptAt("fast", 2, 30, AttemptOutcome::completed);
    EXPECT_EQ(
        compareBestID({slower, faster}, {compareTimed(slower, {{30, 612000}}), compareTimed(faster, {{30, 598500}})}),
        "fast");
    EXPECT_EQ(
        compareBestID({faster, slower}, {compareTimed(slower, {{30, 598500}}), compareTimed(faster, {{30, 612000}})}),
        "slow");

    // The untimed run started later and would win on that rule, so having a time must rank above
    // the start.
    const auto withTime = compareAttemptAt("timed", 1, 30);
    const auto without = compareAttemptAt("untimed", 2, 30);
    EXPECT_EQ(compareBestID({withTime, without}, {compareTimed(withTime, {{30, 700000}})}), "timed");

    // Deeper wave first; no wave counts below wave 0; then later start, then greater id.
    EXPECT_EQ(compareBestID({compareAttemptAt("shallow", 1, 0), compareAttemptAt("none", 2, std::nullopt)}, {}),
              "shallow");
    EXPECT_EQ(compareBestID({compareAttemptAt("early", 1, 5), compareAttemptAt("late", 2, 5)}, {}), "late");
    // With the same wave and start, the id decides, which keeps the choice definite for runs that
    // tie on everything else.
    EXPECT_EQ(compareBestID({compareAttemptAt("b", 1, 5), compareAttemptAt("a", 1, 5)}, {}), "b");
}

TEST(AttemptSplitCompare, OnlyTheLatestEncounterAndNeedsAWave) {
    // This run is completed and far deeper, but the latest attempt belongs to another encounter,
    // so it may not become the best.
    const auto deepElsewhere = compareAttemptAt("old", 1, 60, AttemptOutcome::completed, "colosseum");
    const auto here = compareAttemptAt("new", 2, 12);
    const auto result = AttemptSplitCompare::compare({deepElsewhere, here}, {}, {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->encounterSlug, "inferno");
    EXPECT_EQ(result->bestAttempt.id, "new");
    EXPECT_EQ(result->latestAttempt.id, "new");
    EXPECT_EQ(result->personalBestWave, 12);

    EXPECT_FALSE(AttemptSplitCompare::compare({}, {}, {}));
    // The latest attempt has no wave, and the deep run elsewhere does not make up for it, so there
    // is no comparison.
    EXPECT_FALSE(AttemptSplitCompare::compare({deepElsewhere, compareAttemptAt("x", 3, std::nullopt)}, {}, {}));
}

TEST(AttemptSplitCompare, PerWaveRowsOfBothRuns) {
    const auto best = compareAttemptAt("best", 1, 3, AttemptOutcome::completed);
    const auto latest = compareAttemptAt("latest", 2, 2);
    // Durations are differences between marks. In the best run wave 2 is marked at 25 s, before
    // wave 1 at 30 s, so it is dropped and wave 3 is measured from the last usable mark: 70 - 30 =
    // 40 s. The latest run gives 20 s, then 50 - 20 = 30 s.
    const auto result = AttemptSplitCompare::compare(
        {best, latest},
        {compareTimed(best, {{1, 30000}, {2, 25000}, {3, 70000}}), compareTimed(latest, {{1, 20000}, {2, 50000}})}, {});
    ASSERT_TRUE(result);
    // Labels of the best run come first and those found only in the latest run follow, which is
    // why "Wave 2" stands after "Wave 3". A side without the label stays empty.
    const std::vector<AttemptSplitCompareRow> rows = {
        {"Wave 1", 30.0, 20.0}, {"Wave 3", 40.0, std::nullopt}, {"Wave 2", std::nullopt, 30.0}};
    EXPECT_EQ(result->rows, rows);
}

TEST(AttemptSplitCompare, SectionRows) {
    const auto only = compareAttemptAt("only", 1, 12);
    // The run ends at wave 12, inside "Early", so that section lasts until its last mark at 240 s.
    // "Late" has no mark and gets no row. As the one attempt is both best and latest, both columns
    // agree.
    const AttemptAnalyzer::SectionsBySlug sections = {{"inferno", {{"Early", 1, 15}, {"Late", 16, 30}}}};
    const auto result =
        AttemptSplitCompare::compare({only}, {compareTimed(only, {{1, 10000}, {12, 240000}})}, sections);
    ASSERT_TRUE(result);
    const std::vector<AttemptSplitCompareRow> rows = {{"Early", 240.0, 240.0}};
    EXPECT_EQ(result->rows, rows);

    // A label listed twice in one run: its first time counts, and the row appears once.
    const auto durations = AttemptSplitCompare::Durations{{"Wave 1", 3.0}, {"Wave 1", 9.0}};
    // The same list stands for both runs, so four mentions of the label come down to one.
    EXPECT_EQ(AttemptSplitCompare::orderedLabels(durations, durations, {}), std::vector<std::string>{"Wave 1"});
}

TEST(AttemptSplitCompare, SecondsAndDeltaTexts) {
    // The format is chosen before rounding: 59.96 is under a minute and prints as 60.0s, while
    // 60.4 and 89.5 are rounded to whole seconds first. Minutes are not split into hours, so 3725
    // = 62 * 60 + 5 reads 62:05. The huge value is capped at 9.2e18 seconds, which still fits a
    // 64-bit integer; converting it uncapped would be undefined.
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
    // Differences that would print as 0.0 read "same" in either direction. A negative one uses the
    // real minus sign U+2212, not a hyphen, so comparisons with these strings must use it too.
    const std::vector<std::pair<std::optional<double>, std::string>> deltas = {
        {0.04, "same"}, {-0.04, "same"}, {3.21, "+3.2s"}, {-1.5, "\u22121.5s"}, {std::nullopt, "\u2014"}};
    for (const auto& [value, text] : deltas) {
        EXPECT_EQ(AttemptSplitCompare::formatDelta(value), text);
    }
}

}  // namespace
}  // namespace orvane
