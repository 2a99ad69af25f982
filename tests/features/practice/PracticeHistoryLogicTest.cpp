/*
 * Checks how stored practice results turn into what the history section shows: scenario filter,
 * titles, latency bars and streaks. Two helpers build results at a minute offset from one fixed
 * instant, with metrics as the JSON text that the logic decodes, so a case chooses its time order
 * and whether its metrics are readable. The earlier tests pin the logic functions one by one, and
 * the last test checks them combined in the content of a single draw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "features/practice/PracticeHistoryLogic.h"
#include "features/practice/TrainerHistoryContent.h"

namespace orvane {
namespace {

const Instant kHistoryBase{std::chrono::seconds(1'760'000'000)};

// The default id joins slug and minute, as in "sol-heredit-3", so results with the same slug and
// minute share an id unless one is passed.
SimResult historyResult(std::string slug, int minute, std::string metrics = "{}", double accuracy = 0.5,
                        std::string id = {}) {
    if (id.empty()) {
        id = slug + "-" + std::to_string(minute);
    }
    return SimResult(std::move(id), "p1", std::move(slug), "graded", 1, 60'000, accuracy, std::move(metrics),
                     kHistoryBase + std::chrono::minutes(minute));
}

// Uses the encoder of SimResultMetrics itself, so these tests follow the keys it writes instead of
// repeating them.
std::string historyMetrics(std::vector<std::int64_t> latencies, std::int64_t bestStreak) {
    return SimResultMetrics::make(std::move(latencies), bestStreak, 0, 0).encodeJSONString();
}

TEST(PracticeHistoryLogicTest, SlugsAreDistinctAndSortedAndTheFilterIsExact) {
    const std::vector<SimResult> results{historyResult("sol-heredit", 1), historyResult("legacy-jad", 2),
                                         historyResult("sol-heredit", 3)};
    EXPECT_EQ(PracticeHistoryLogic::scenarioSlugs(results), (std::vector<std::string>{"legacy-jad", "sol-heredit"}));
    EXPECT_TRUE(PracticeHistoryLogic::scenarioSlugs({}).empty());

    // An empty filter and an absent one both mean no filter, and the results keep their given
    // order.
    EXPECT_EQ(PracticeHistoryLogic::filtered(results, std::string()), results);
    EXPECT_EQ(PracticeHistoryLogic::filtered(results, std::nullopt), results);
    // Case counts in the match, and a slug that matches nothing gives an empty list, not the
    // unfiltered one.
    EXPECT_TRUE(PracticeHistoryLogic::filtered(results, std::string("Sol-Heredit")).empty());
    const auto sol = PracticeHistoryLogic::filtered(results, std::string("sol-heredit"));
    ASSERT_EQ(sol.size(), 2u);
    EXPECT_EQ(sol[0].id(), "sol-heredit-1");
    EXPECT_EQ(sol[1].id(), "sol-heredit-3");
}

TEST(PracticeHistoryLogicTest, DisplayTitles) {
    const std::map<std::string, std::string> catalogue{
        {"sol-heredit", "Sol Heredit (arena)"}, {"legacy-sol", "Classic Sol"}, {"legacy-jad", ""}};
    struct Case {
        std::string slug;
        std::string title;
    };
    // Without a usable catalogue title the slug is split at its hyphens, empty parts are dropped,
    // and each part gets a capital followed by lower case. So "fight--caves" has a single space,
    // "ZUK-wave" becomes "Zuk Wave" and "-" leaves nothing.
    const std::vector<Case> cases{
        {"sol-heredit", "Sol Heredit (arena)"},  // the catalogue wins
        {"legacy-sol", "Classic Sol"},           // also for a legacy slug
        {"legacy-jad", "Legacy Jad"},            // an empty catalogue title is ignored
        {"legacy-flick", "Legacy Flick"},
        {"legacy-", "Legacy"},
        {"legacy-zuk", "Legacy Zuk"},
        {"fight--caves", "Fight Caves"},
        {"multi-jad-6", "Multi Jad 6"},
        {"ZUK-wave", "Zuk Wave"},
        {"-", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PracticeHistoryLogic::displayTitle(c.slug, catalogue), c.title) << c.slug;
    }
    EXPECT_EQ(PracticeHistoryLogic::displayTitle("sol-heredit", {}), "Sol Heredit");
}

TEST(PracticeHistoryLogicTest, LatenciesComeOldestResultFirstAndSkipUndecodableMetrics) {
    const std::vector<SimResult> results{
        historyResult("a", 5, historyMetrics({30, 40}, 1)),
        historyResult("b", 1, historyMetrics({10}, 1)),
        historyResult("c", 5, historyMetrics({50}, 1)),  // same instant as a: stays after it
        historyResult("d", 0, "[1, 2, 3]"),              // not an object
        historyResult("e", 0, "{\"other\": 1}"),         // none of the metric keys
    };
    // Results are ordered by instant, with ties in the given order, while the latencies inside one
    // result keep their own order: 10 from minute 1, then 30 and 40, then 50 from minute 5. The
    // two unreadable results at minute 0 would come first but add nothing.
    EXPECT_EQ(PracticeHistoryLogic::switchLatenciesMs(results), (std::vector<std::int64_t>{10, 30, 40, 50}));
}

TEST(PracticeHistoryLogicTest, LatencyDistributionWithTheHistoryBounds) {
    // A lower bound is inclusive and an upper one exclusive, so 50 lands in the second bar and 499
    // in the tenth. The negative sample is counted in the first bar with 0 and 49, not dropped,
    // and 500 and 12'000 share the overflow bar.
    const auto bars = PracticeHistoryLogic::latencyDistribution({-5, 0, 49, 50, 100, 499, 500, 12'000}, 50, 500);
    // 500 / 50 gives ten regular bars, and the overflow bar is the eleventh.
    ASSERT_EQ(bars.size(), 11u);
    const std::map<std::string, std::int64_t> expected{
        {"0\u201350", 3}, {"50\u2013100", 1}, {"100\u2013150", 1}, {"450\u2013500", 1}, {"500+", 2}};
    for (std::size_t i = 0; i < 10; ++i) {
        const std::int64_t lower = static_cast<std::int64_t>(i) * 50;
        EXPECT_EQ(bars[i].lowerBoundMs, lower);
        EXPECT_EQ(bars[i].upperBoundMs, lower + 50);
        EXPECT_EQ(bars[i].label, std::to_string(lower) + "\u2013" + std::to_string(lower + 50));
        const auto found = expected.find(bars[i].label);
        // A label missing from the map must still have its bar, with a count of 0, so the axis
        // keeps even steps.
        EXPECT_EQ(bars[i].sampleCount, found == expected.end() ? 0 : found->second) << bars[i].label;
    }
    // The overflow bar has no upper end, so both of its bounds hold the maximum.
    EXPECT_EQ(bars[10], (PracticeLatencyBucket{"500+", 2, 500, 500}));

    // No overflow bar when nothing reached the maximum; no bars at all without latencies.
    EXPECT_EQ(PracticeHistoryLogic::latencyDistribution({120}, 50, 500).size(), 10u);
    EXPECT_TRUE(PracticeHistoryLogic::latencyDistribution({}, 50, 500).empty());
}

TEST(PracticeHistoryLogicTest, LatencyDistributionOddBounds) {
    // Width 0 behaves as 1; a maximum below the width as the width.
    EXPECT_EQ(PracticeHistoryLogic::latencyDistribution({0, 1, 2, 7}, 0, 3),
              (std::vector<PracticeLatencyBucket>{
                  {"0\u20131", 1, 0, 1}, {"1\u20132", 1, 1, 2}, {"2\u20133", 1, 2, 3}, {"3+", 1, 3, 3}}));
    // With width 50 the maximum of 20 is raised to 50: 5 falls in the only regular bar and 80 in
    // the overflow.
    EXPECT_EQ(PracticeHistoryLogic::latencyDistribution({5, 80}, 50, 20),
              (std::vector<PracticeLatencyBucket>{{"0\u201350", 1, 0, 50}, {"50+", 1, 50, 50}}));
    // A maximum off the width's grid: the last bar ends at the maximum and
    // what reaches it is still shown.
    EXPECT_EQ(PracticeHistoryLogic::latencyDistribution({95, 99, 100, 130}, 30, 100),
              (std::vector<PracticeLatencyBucket>{{"0\u201330", 0, 0, 30},
                                                  {"30\u201360", 0, 30, 60},
                                                  {"60\u201390", 0, 60, 90},
                                                  {"90\u2013100", 2, 90, 100},
                                                  {"100+", 2, 100, 100}}));
}

TEST(PracticeHistoryLogicTest, StreakSummary) {
    // With no results the average is 0.0, not the outcome of dividing by a count of zero.
    EXPECT_EQ(PracticeHistoryLogic::streakSummary({}), (PracticeStreakSummary{0, 0, 0.0, 0}));
    const std::vector<SimResult> results{
        historyResult("a", 1, historyMetrics({}, 7)),
        historyResult("b", 3, historyMetrics({}, 4)),
        historyResult("c", 9, "not json"),
    };
    // The newest result has unreadable metrics, so it neither counts nor becomes the latest. The
    // best is 7, the latest is 4 from minute 3, and the average is (7 + 4) / 2 = 5.5 over 2
    // results.
    EXPECT_EQ(PracticeHistoryLogic::streakSummary(results), (PracticeStreakSummary{7, 4, 5.5, 2}));
    // Two results at the latest instant: the first in the given order counts.
    const std::vector<SimResult> tied{historyResult("a", 3, historyMetrics({}, 2), 0.5, "x"),
                                      historyResult("b", 3, historyMetrics({}, 9), 0.5, "y")};
    EXPECT_EQ(PracticeHistoryLogic::streakSummary(tied).latest, 2);
}

TEST(PracticeHistoryContentTest, WhatOneDrawShows) {
    const std::map<std::string, std::string> titles{{"multi-jad-6", "Six Jads"}};
    const std::vector<SimResult> results{
        historyResult("multi-jad-6", 9, historyMetrics({40, 120}, 5), 0.75),
        historyResult("legacy-jad", 5, "{}", 0.25),
        historyResult("multi-jad-6", 1, historyMetrics({100}, 3), 0.5),
    };
    const auto all = TrainerHistoryContent::make(results, titles, "");
    EXPECT_TRUE(all.shown);
    EXPECT_EQ(all.headerDetail, "Last 3");
    // The empty slug of the first option is the same value that means no filter when it is passed
    // to make.
    EXPECT_EQ(all.filterOptions,
              (std::vector<TrainerHistoryContent::FilterOption>{
                  {"", "All scenarios"}, {"legacy-jad", "Legacy Jad"}, {"multi-jad-6", "Six Jads"}}));
    ASSERT_EQ(all.accuracy.size(), 3u);
    EXPECT_EQ(all.accuracy.front().percent, 50.0);  // oldest first
    EXPECT_EQ(all.accuracy.back().percent, 75.0);
    // Switches are counted by latency sample, not by result: two from minute 9 and one from minute
    // 1.
    EXPECT_EQ(all.latencyCaption, "3 switches \u00B7 green \u2264100 ms");

    const auto legacy = TrainerHistoryContent::make(results, titles, "legacy-jad");
    EXPECT_EQ(legacy.headerDetail, "Last 1 \u00B7 Legacy Jad");
    EXPECT_FALSE(legacy.streaks);  // no metrics to read
    EXPECT_TRUE(legacy.latencyBars.empty());
    // Accuracy is held by the result itself, so it is still charted when the metrics are empty.
    EXPECT_EQ(legacy.accuracy.size(), 1u);

    EXPECT_FALSE(TrainerHistoryContent::make({}, titles, "").shown);
    EXPECT_EQ(TrainerHistoryContent::selectionAfter("legacy-jad", results), "legacy-jad");
    // A selected slug that no result has any more falls back to all scenarios, as keeping it would
    // show an empty history.
    EXPECT_EQ(TrainerHistoryContent::selectionAfter("legacy-sol", results), "");
    // The double nearest to 5.55 lies slightly below it, so one decimal gives 5.5 and not 5.6.
    EXPECT_EQ(TrainerHistoryContent::averageText(5.55), "5.5");
    EXPECT_EQ(TrainerHistoryContent::averageText(1234.0), "1234.0");
}

}  // namespace
}  // namespace orvane
