/*
 * Checks the statistics drawn from combat attempts: summary sentences, medians, wave trends, death
 * histograms, split times, supply use and prayer accuracy. The helpers build attempts placed on a
 * timeline by minute, and details that carry a copy of their attempt. The trends call takes the
 * attempts, their details and a map of wave sections by encounter slug, and each test reads one
 * part of its result. Attempts set the order and numbering, while details are matched to them by
 * attempt id.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "features/attempts/AttemptAnalyzer.h"

namespace orvane {
namespace {

const Instant kAnalyzerBase = Instant(std::chrono::seconds(1'700'000'000));

// The minute fixes the place on the timeline. The defaults matter to the histogram tests: a run
// counts there as an inferno death unless told otherwise.
CombatAttempt analyzerRun(std::string id, int minute, std::optional<std::int64_t> wave,
                          AttemptOutcome outcome = AttemptOutcome::death, std::string slug = "inferno") {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = std::move(slug);
    attempt.startedAt = kAnalyzerBase + std::chrono::minutes(minute);
    attempt.outcome = outcome;
    attempt.deepestWave = wave;
    return attempt;
}

// Gives each wave its own minute and a zero-padded id, so time order and id order both equal the
// order of the input.
std::vector<CombatAttempt> analyzerRunsWithWaves(const std::vector<std::int64_t>& waves) {
    std::vector<CombatAttempt> attempts;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        attempts.push_back(analyzerRun(fmt::format("a{:02}", i), static_cast<int>(i), waves[i]));
    }
    return attempts;
}

AttemptDetail analyzerDetailOf(const CombatAttempt& attempt) {
    AttemptDetail detail;
    detail.attempt = attempt;
    return detail;
}

// The time is measured from the start of the attempt, not from the split before, and null stands
// for a split that was never timed.
AttemptSplit analyzerSplit(std::int64_t ordinal, std::optional<std::int64_t> ms) {
    return {.id = "",
            .attemptID = "",
            .eventID = "",
            .ordinal = ordinal,
            .label = fmt::format("Wave {}", ordinal),
            .elapsedMilliseconds = ms};
}

TEST(AttemptAnalyzerSummary, Sentences) {
    EXPECT_EQ(AttemptAnalyzer::summarize({}).sentence, "No attempts recorded yet.");
    // An attempt without a wave counts among the 6 but not in the median, which is taken over 10,
    // 12, 13, 15, 20 and so is 13. The best wave, 20, comes from a death, so completion does not
    // matter to it.
    const auto example = AttemptAnalyzer::summarize(
        {analyzerRun("1", 1, 10), analyzerRun("2", 2, 12), analyzerRun("3", 3, 13, AttemptOutcome::completed),
         analyzerRun("4", 4, 20), analyzerRun("5", 5, 15, AttemptOutcome::completed),
         analyzerRun("6", 6, std::nullopt)});
    EXPECT_EQ(example.sentence, "6 attempts: median wave 13, best wave 20; 2 completions.");
    // Four known waves leave two in the middle: (12 + 13) / 2 = 12.5. The sentence keeps the half
    // but drops a zero fraction, as in "13" above.
    const auto half =
        AttemptAnalyzer::summarize({analyzerRun("1", 1, 10), analyzerRun("2", 2, 12), analyzerRun("3", 3, 13),
                                    analyzerRun("4", 4, 20, AttemptOutcome::completed),
                                    analyzerRun("5", 5, std::nullopt, AttemptOutcome::completed)});
    EXPECT_EQ(half.sentence, "5 attempts: median wave 12.5, best wave 20; 2 completions.");
    EXPECT_EQ(half.medianWave, 12.5);
    EXPECT_EQ(half.bestWave, 20);
    EXPECT_EQ(AttemptAnalyzer::summarize({analyzerRun("1", 1, std::nullopt)}).sentence,
              "1 attempt: wave depth not recorded; 0 completions.");
    EXPECT_EQ(AttemptAnalyzer::summarize({analyzerRun("1", 1, 1, AttemptOutcome::completed)}).sentence,
              "1 attempt: median wave 1, best wave 1; 1 completion.");
}

TEST(AttemptAnalyzerMedian, EvenCountsAndOverflow) {
    EXPECT_EQ(AttemptAnalyzer::median({}), std::nullopt);
    EXPECT_EQ(AttemptAnalyzer::median({10, 13}), 11.5);
    EXPECT_EQ(AttemptAnalyzer::median({10, 12}), 11.0);
    // The waves arrive in descending order, so the summary has to sort before it takes the median.
    EXPECT_EQ(AttemptAnalyzer::summarize(analyzerRunsWithWaves({13, 10})).sentence,
              "2 attempts: median wave 11.5, best wave 13; 0 completions.");
    EXPECT_EQ(AttemptAnalyzer::summarize(analyzerRunsWithWaves({12, 10})).sentence,
              "2 attempts: median wave 11, best wave 12; 0 completions.");
    // Adding the two middle values as 64-bit integers would overflow, so the mean has to be formed
    // another way.
    const auto top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(AttemptAnalyzer::median({top, top}), static_cast<double>(top));
}

TEST(AttemptAnalyzerTrends, EmptyWhateverTheDetails) {
    // A detail whose attempt is not in the list must not bring any trend into being.
    const auto a = analyzerRun("a", 1, 5);
    EXPECT_EQ(AttemptAnalyzer::trends({}, {analyzerDetailOf(a)}, {}), AttemptTrendData::empty());
    EXPECT_EQ(AttemptTrendData::empty().summarySentence, "No attempts recorded yet.");
}

TEST(AttemptAnalyzerTrends, RollingMedianOverFiveAttempts) {
    // Each point takes the median of itself and up to four attempts before it. The fourth has 5,
    // 7, 9, 20 and gives (7 + 9) / 2 = 8. By the sixth the first 5 has left the window, and 6, 7,
    // 8, 9, 20 gives 8 again.
    const auto data = AttemptAnalyzer::trends(analyzerRunsWithWaves({5, 9, 7, 20, 8, 6}), {}, {});
    std::vector<double> medians;
    for (const auto& point : data.waves) {
        medians.push_back(point.rollingMedian);
    }
    EXPECT_EQ(medians, (std::vector<double>{5, 7, 7, 8, 8, 8}));
    // Attempt numbers start at 1, while the list index starts at 0.
    EXPECT_EQ(data.waves[3].attemptNumber, 4);
}

TEST(AttemptAnalyzerTrends, TrendSentences) {
    struct Case {
        std::vector<std::optional<std::int64_t>> waves;
        std::string sentence;
    };
    // On a tie for the best wave the earliest attempt is named. Up to ten attempts the sentence
    // gives a plain median; beyond that it compares the last ten with up to ten before them. In
    // the case starting with 20, the last ten have median 10 and the two before have 15, hence
    // down 5. In the last case, 13 to 22 gives 17.5 and 3 to 12 gives 7.5, hence up 10; waves 1
    // and 2 are outside both groups.
    const std::vector<Case> cases = {
        {{std::nullopt, std::nullopt, std::nullopt}, "3 attempts recorded; wave depth is not available yet."},
        {{std::nullopt}, "1 attempt recorded; wave depth is not available yet."},
        {{8, 12, 12, 10}, "Best: wave 12 (attempt 2). Median wave 11 across your last 4 attempts."},
        {{8, 10, 12, 10}, "Best: wave 12 (attempt 3). Median wave 10 across your last 4 attempts."},
        {{7}, "Best: wave 7 (attempt 1). Median wave 7 across your last 1 attempt."},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, "Best: wave 5 (attempt 1). Median up 0 waves over your last 10 attempts."},
        {{20, 10, 10, 10, 10, 10, 10, 10, 10, 10, 12, 11},
         "Best: wave 20 (attempt 1). Median down 5 waves over your last 10 attempts."},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         "Best: wave 22 (attempt 22). Median up 10 waves over your last 10 attempts."},
    };
    for (const auto& c : cases) {
        std::vector<CombatAttempt> attempts;
        for (std::size_t i = 0; i < c.waves.size(); ++i) {
            attempts.push_back(analyzerRun(fmt::format("a{:02}", i), static_cast<int>(i), c.waves[i]));
        }
        EXPECT_EQ(AttemptAnalyzer::trends(attempts, {}, {}).summarySentence, c.sentence);
    }
}

TEST(AttemptAnalyzerTrends, ChronologicalOrderBreaksTiesById) {
    auto later = analyzerRun("b", 5, 30);
    auto first = analyzerRun("b2", 0, 10);
    auto tieLow = analyzerRun("a", 5, 20);
    // Passed in neither time nor id order. "b2" comes first by its start time, and the id settles
    // just the tie between "a" and "b".
    const auto data = AttemptAnalyzer::trends({later, tieLow, first}, {}, {});
    ASSERT_EQ(data.waves.size(), 3u);
    EXPECT_EQ(data.waves[0].id, "b2");
    EXPECT_EQ(data.waves[1].id, "a");
    EXPECT_EQ(data.waves[2].id, "b");
}

TEST(AttemptAnalyzerHistogram, SectionBuckets) {
    const AttemptAnalyzer::SectionsBySlug sections = {{"inferno", {{"Early", 1, 15}, {"Late", 16, 30}}}};
    // Wave 3 falls in Early and 20 in Late. Wave 40 lies outside both sections and is dropped, and
    // the completed run at 25 is no death, so each bucket holds 1.
    const auto buckets =
        AttemptAnalyzer::trends({analyzerRun("1", 1, 3), analyzerRun("2", 2, 20), analyzerRun("3", 3, 40),
                                 analyzerRun("4", 4, 25, AttemptOutcome::completed)},
                                {}, sections)
            .deathWaves;
    ASSERT_EQ(buckets.size(), 2u);
    EXPECT_EQ(buckets[0], (AttemptDeathWaveBucket{"1-15", "Early", 1, 15, 1}));
    EXPECT_EQ(buckets[1], (AttemptDeathWaveBucket{"16-30", "Late", 16, 30, 1}));
}

TEST(AttemptAnalyzerHistogram, TwoWaveBins) {
    const AttemptAnalyzer::SectionsBySlug sections = {{"inferno", {{"All", 1, 99}}}};
    // The colosseum run has no sections in the map, so the deaths go into two-wave bins that start
    // at odd waves. Waves 1 and 2 share a bin and 5 falls in 5-6. Wave 0 is left out, and the
    // empty bin 3-4 is not listed. The id has a plain hyphen where the label has an en dash.
    const auto buckets =
        AttemptAnalyzer::trends({analyzerRun("1", 1, 1), analyzerRun("2", 2, 2),
                                 analyzerRun("3", 3, 5, AttemptOutcome::death, "colosseum"), analyzerRun("4", 4, 0)},
                                {}, sections)
            .deathWaves;
    ASSERT_EQ(buckets.size(), 2u);
    EXPECT_EQ(buckets[0], (AttemptDeathWaveBucket{"1-2", "1\u20132", 1, 2, 2}));
    EXPECT_EQ(buckets[1], (AttemptDeathWaveBucket{"5-6", "5\u20136", 5, 6, 1}));
}

TEST(AttemptAnalyzerHistogram, HugeDeathWaveReturnsAtOnce) {
    // The largest 64-bit value is odd, so it starts its own bin, whose upper bound would overflow
    // and is held at that value. The bins between 4 and here must not be visited one by one, or
    // the call would not finish in useful time.
    const auto top = std::numeric_limits<std::int64_t>::max();
    const auto buckets = AttemptAnalyzer::trends({analyzerRun("1", 1, top), analyzerRun("2", 2, 3)}, {}, {}).deathWaves;
    ASSERT_EQ(buckets.size(), 2u);
    EXPECT_EQ(buckets[0].id, "3-4");
    EXPECT_EQ(buckets[1].lowerBound, top);
    EXPECT_EQ(buckets[1].upperBound, top);
}

TEST(AttemptAnalyzerSplits, PerWaveAndSectionPoints) {
    auto a = analyzerRun("a", 1, 3);
    auto detail = analyzerDetailOf(a);
    // Splits are put in order by number before the times are subtracted. Wave 1 takes 30 s. Wave 2
    // at 25 s would go backwards, so it gives no point and does not move the reference: wave 3
    // takes 70 - 30 = 40 s. Wave 4 has no time and is skipped.
    detail.splits = {analyzerSplit(3, 70000), analyzerSplit(1, 30000), analyzerSplit(2, 25000),
                     analyzerSplit(4, std::nullopt)};
    const auto perWave = AttemptAnalyzer::trends({a}, {detail}, {}).splits;
    ASSERT_EQ(perWave.size(), 2u);
    EXPECT_EQ(perWave[0], (AttemptSplitTrendPoint{"a-1", 1, "Wave 1", 30.0}));
    EXPECT_EQ(perWave[1], (AttemptSplitTrendPoint{"a-3", 1, "Wave 3", 40.0}));

    // With sections, a section lasts up to its last timed split, here wave 12 at 300 s, counted
    // from 0. The point's id ends in the section's upper wave, so it is a-15 and not a-12.
    detail.splits = {analyzerSplit(1, 10000), analyzerSplit(12, 300000)};
    const AttemptAnalyzer::SectionsBySlug sections = {{"inferno", {{"Early", 1, 15}, {"Late", 16, 30}}}};
    const auto bySection = AttemptAnalyzer::trends({a}, {detail}, sections).splits;
    ASSERT_EQ(bySection.size(), 2u);
    EXPECT_EQ(bySection[0], (AttemptSplitTrendPoint{"a-15", 1, "Early", 300.0}));
    // A section after the last timed split gives a point of no time.
    EXPECT_EQ(bySection[1], (AttemptSplitTrendPoint{"a-30", 1, "Late", 0.0}));
}

TEST(AttemptAnalyzerSupplies, PerWaveValuesAndNumbering) {
    const std::vector<CombatAttempt> attempts = {analyzerRun("1", 1, std::nullopt), analyzerRun("2", 2, 10),
                                                 analyzerRun("3", 3, 0), analyzerRun("4", 4, 4)};
    std::vector<AttemptDetail> details;
    // The second attempt gets no detail. It yields no point, yet it still counts in the numbering,
    // so the next point is number 3.
    for (const auto& index : {0, 2, 3}) {
        auto detail = analyzerDetailOf(attempts[index]);
        detail.supplies = {{.id = "",
                            .attemptID = "",
                            .eventID = "",
                            .itemID = 1,
                            .itemName = std::nullopt,
                            .quantity = 5,
                            .wave = std::nullopt},
                           {.id = "",
                            .attemptID = "",
                            .eventID = "",
                            .itemID = 2,
                            .itemName = std::nullopt,
                            .quantity = 7,
                            .wave = std::nullopt}};
        details.push_back(detail);
    }
    const auto points = AttemptAnalyzer::trends(attempts, details, {}).supplyEfficiency;
    ASSERT_EQ(points.size(), 3u);
    // The value is total quantity per wave: 5 + 7 = 12, and over 4 waves that is 3. An unknown
    // wave or wave 0 leaves the total undivided, which also avoids a division by zero.
    EXPECT_EQ(points[0], (AttemptEfficiencyPoint{"1", 1, 12.0}));
    EXPECT_EQ(points[1], (AttemptEfficiencyPoint{"3", 3, 12.0}));
    EXPECT_EQ(points[2], (AttemptEfficiencyPoint{"4", 4, 3.0}));

    // Adding the other 7 would overflow, so the sum stops at the largest value. This attempt has
    // no wave, so that value comes through undivided.
    details[0].supplies.front().quantity = std::numeric_limits<std::int64_t>::max();
    const auto saturated = AttemptAnalyzer::trends(attempts, details, {}).supplyEfficiency;
    EXPECT_EQ(saturated[0].value, static_cast<double>(std::numeric_limits<std::int64_t>::max()));
}

TEST(AttemptAnalyzerPrayer, AccuracyAndStyles) {
    const auto a = analyzerRun("a", 1, 5);
    auto detail = analyzerDetailOf(a);
    const auto impact = [](std::optional<std::string> style, bool correct) {
        AttemptPrayerImpact value;
        value.attackStyle = std::move(style);
        value.correct = correct;
        return value;
    };
    detail.prayerImpacts = {impact("MAGIC", true), impact("magic", false), impact(std::nullopt, true),
                            impact("melee_crush", true)};
    // A detail of an attempt not in view still counts by style.
    auto other = analyzerDetailOf(analyzerRun("other", 9, 1));
    other.prayerImpacts = {impact("melee_crush", false)};
    const auto data = AttemptAnalyzer::trends({a}, {detail, other}, {});
    ASSERT_EQ(data.prayerAccuracy.size(), 1u);
    // Three of the four impacts of "a" are correct. The other attempt is not in the list, so it
    // adds no accuracy point.
    EXPECT_EQ(data.prayerAccuracy[0].value, 0.75);
    ASSERT_EQ(data.prayerByStyle.size(), 3u);
    // Each row holds key, label, correct count and total. Styles are grouped regardless of case,
    // so "MAGIC" and "magic" make one row, and a missing style goes under "unknown". The detail
    // outside the list brings melee_crush to 1 of 2.
    EXPECT_EQ(data.prayerByStyle[0], (AttemptPrayerStyleSummary{"magic", "Magic", 1, 2}));
    EXPECT_EQ(data.prayerByStyle[1], (AttemptPrayerStyleSummary{"melee_crush", "Melee Crush", 1, 2}));
    EXPECT_EQ(data.prayerByStyle[2], (AttemptPrayerStyleSummary{"unknown", "Unknown", 1, 1}));
    EXPECT_EQ(data.prayerByStyle[0].accuracy(), 0.5);
}

TEST(AttemptAnalyzerTrends, FirstDetailOfAnIdWins) {
    const auto a = analyzerRun("a", 1, 5);
    // Both details carry the id "a". Taking the later one would give 9 s, and merging them would
    // not leave the plain 1 s expected here.
    auto first = analyzerDetailOf(a);
    first.splits = {analyzerSplit(1, 1000)};
    auto second = analyzerDetailOf(a);
    second.splits = {analyzerSplit(1, 9000)};
    const auto points = AttemptAnalyzer::trends({a}, {first, second}, {}).splits;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].seconds, 1.0);
}

}  // namespace
}  // namespace orvane
