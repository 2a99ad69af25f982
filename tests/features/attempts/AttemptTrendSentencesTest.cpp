/*
 * Checks the texts and simple layout rules of the attempt trend charts and the split comparison
 * panel. Most functions are static and turn ready-made trend data or a comparison row into a
 * sentence, a label, a colour or a list of lines. The tests start from AttemptTrendData::empty()
 * and fill in just the part a panel reads, which also shows what each panel falls back to without
 * data.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "features/attempts/AttemptSplitCompareContent.h"
#include "features/attempts/AttemptTrendChartsContent.h"

namespace orvane {
namespace {

using TrendSentenceContent = AttemptTrendChartsContent;

AttemptTrendData sentenceTrendWithSummary(std::string sentence) {
    AttemptTrendData data = AttemptTrendData::empty();
    data.summarySentence = std::move(sentence);
    return data;
}

TEST(AttemptTrendSentences, EmptyDataFallsBackInEveryPanel) {
    const AttemptTrendData data = AttemptTrendData::empty();
    EXPECT_EQ(TrendSentenceContent::waveSentence(data, std::nullopt), "No attempts recorded yet.");
    EXPECT_EQ(TrendSentenceContent::deathSentence(data), "Completed runs and death events will populate this chart.");
    // This sentence takes no data, so it reads the same whether or not there are splits.
    EXPECT_EQ(TrendSentenceContent::splitSentence(), "Lower lines mean faster sections; each color is one wave section.");
    EXPECT_EQ(TrendSentenceContent::supplySentence(data), "Supply-use events are required for an efficiency line.");
    EXPECT_EQ(TrendSentenceContent::prayerSentence(data), "Verified impact events are required for prayer accuracy.");
}

TEST(AttemptTrendSentences, PersonalBestAddsTheClauseAndTheAnnotationTogether) {
    const AttemptTrendData data = sentenceTrendWithSummary("Best: wave 45 (attempt 3).");
    // The clause is appended to the summary after a space, and the summary itself stays unchanged.
    EXPECT_EQ(TrendSentenceContent::waveSentence(data, 45), "Best: wave 45 (attempt 3). PB line at wave 45.");
    EXPECT_EQ(TrendSentenceContent::personalBestAnnotation(45), "PB 45");
    // Plain digits, never grouped.
    EXPECT_EQ(TrendSentenceContent::personalBestAnnotation(12345), "PB 12345");
    EXPECT_EQ(TrendSentenceContent::waveSentence(data, std::nullopt), "Best: wave 45 (attempt 3).");
    EXPECT_EQ(TrendSentenceContent::personalBestAnnotation(std::nullopt), std::nullopt);
}

TEST(AttemptTrendSentences, BusiestDeathBucketIsTheFirstOfEquals) {
    AttemptTrendData data = AttemptTrendData::empty();
    // Two buckets hold 5 deaths, and the earlier one must win, so a later bucket replaces it only
    // with a strictly larger count. The sentence prints the label with its en dash, not the id
    // with a hyphen.
    data.deathWaves = {{"1-2", "1–2", 1, 2, 2}, {"3-4", "3–4", 3, 4, 5}, {"5-6", "5–6", 5, 6, 5}};
    EXPECT_EQ(TrendSentenceContent::deathSentence(data), "Most deaths are in 3–4 (5).");
}

TEST(AttemptTrendSentences, SupplySentenceUsesTheLastValueWithAPointWhateverTheLocale) {
    AttemptTrendData data = AttemptTrendData::empty();
    // The last entry alone is quoted, not an average, and it is padded to two decimals: 0.5 reads
    // 0.50.
    data.supplyEfficiency = {{"a", 1, 2.345}, {"b", 2, 0.5}};
    EXPECT_EQ(TrendSentenceContent::supplySentence(data), "Latest: 0.50 supplies per wave; lower is more efficient.");

    // German writes 0,50, so a formatter that follows the global locale would show here. The named
    // locale must be installed on the machine, as std::locale throws for a name it does not know.
    const std::locale previous = std::locale::global(std::locale("de_DE.utf8"));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.utf8");
    // The text is made while the German locale is active but checked after the old one is back,
    // because the locale is shared by the whole process and would leak into other tests.
    const std::string german = TrendSentenceContent::supplySentence(data);
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(german, "Latest: 0.50 supplies per wave; lower is more efficient.");
}

TEST(AttemptTrendSentences, PrayerSentenceSumsTheStylesNotTheAttempts) {
    AttemptTrendData data = AttemptTrendData::empty();
    // The styles add up to 3 + 4 = 7 correct out of 4 + 5 = 9. The attempt's own accuracy of 0.25
    // plays no part.
    data.prayerAccuracy = {{"a", 1, 0.25}};
    data.prayerByStyle = {{"magic", "Magic", 3, 4}, {"ranged", "Ranged", 4, 5}};
    EXPECT_EQ(TrendSentenceContent::prayerSentence(data), "7 of 9 measured impacts were protected correctly.");

    // Accuracy points alone do not make a sentence.
    data.prayerByStyle = {{"magic", "Magic", 0, 0}, {"unknown", "Unknown", 0, 0}};
    // The styles are listed but measure zero impacts in total, so the fallback appears instead of
    // "0 of 0".
    EXPECT_EQ(TrendSentenceContent::prayerSentence(data), "Verified impact events are required for prayer accuracy.");
}

TEST(AttemptTrendSentences, SplitPointsBecomeOneLinePerSectionInFirstSeenOrder) {
    AttemptTrendData data = AttemptTrendData::empty();
    // The second run lists its sections in the opposite order. The lines keep the order in which
    // labels first appeared, and each point keeps its attempt number, so 1 is followed by 3 with
    // no renumbering.
    data.splits = {{"a-15", 1, "Waves 1–15", 300},
                   {"a-30", 1, "Waves 16–30", 410},
                   {"b-30", 3, "Waves 16–30", 390},
                   {"b-15", 3, "Waves 1–15", 280}};
    const std::vector<TrendSentenceContent::SectionLine> expected{{"Waves 1–15", {{1, 300}, {3, 280}}},
                                                     {"Waves 16–30", {{1, 410}, {3, 390}}}};
    EXPECT_EQ(TrendSentenceContent::splitLines(data), expected);
}

TEST(AttemptTrendSentences, GridTakesTwoColumnsOnlyWhenBothFitTheirMinimum) {
    // The step lies between 615 and 616, and the larger width is already enough. A width of zero
    // still gives one column.
    EXPECT_EQ(TrendSentenceContent::gridColumnCount(615), 1);
    EXPECT_EQ(TrendSentenceContent::gridColumnCount(616), 2);
    EXPECT_EQ(TrendSentenceContent::gridColumnCount(0), 1);
}

TEST(AttemptSplitComparePanelContent, DeltaColourAndTextFollowTheSignAboveTheThreshold) {
    struct Case {
        std::optional<double> best;
        std::optional<double> latest;
        std::string text;
        ColorToken color;
    };
    // The difference is latest minus best: 13.2 - 10 is slower and amber, 8.5 - 10 is faster and
    // moss. Differences of 0.04 keep the neutral colour along with the text "same". A NaN is
    // treated like a missing time.
    const Case cases[] = {
        {10.0, 13.2, "+3.2s", ColorToken::accentAmber},
        {10.0, 8.5, "\u22121.5s", ColorToken::accentMoss},
        {10.0, 10.04, "same", ColorToken::textSecondary},
        {10.0, 9.96, "same", ColorToken::textSecondary},
        {std::nullopt, 10.0, "\u2014", ColorToken::textSecondary},
        {10.0, std::nullopt, "\u2014", ColorToken::textSecondary},
        {std::nan(""), 10.0, "\u2014", ColorToken::textSecondary},
    };
    for (const Case& c : cases) {
        const AttemptSplitCompareRow row{"Wave 1", c.best, c.latest};
        // The colour comes from the difference while the text comes from the row, so both are
        // checked against one case to make sure they agree.
        const auto delta = AttemptSplitCompareContent::delta(row);
        EXPECT_EQ(AttemptSplitCompareContent::deltaText(row), c.text);
        EXPECT_EQ(AttemptSplitCompareContent::deltaColor(delta), c.color) << c.text;
    }
}

TEST(AttemptSplitComparePanelContent, RowsAtEvenPositionsAreBanded) {
    std::vector<bool> banded;
    // Positions count from zero, so the first row is a banded one.
    for (std::size_t i = 0; i < 5; ++i) {
        banded.push_back(AttemptSplitCompareContent::isBanded(i));
    }
    EXPECT_EQ(banded, (std::vector<bool>{true, false, true, false, true}));
}

}  // namespace
}  // namespace orvane
