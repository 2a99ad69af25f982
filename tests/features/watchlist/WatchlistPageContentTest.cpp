/*
 * Checks the texts and numbers the watchlist page shows: margin lines, fact rows, threshold input,
 * chart data, captions and the column count. The functions are called with plain values and return
 * finished strings or rows, so no page is built. Margin and fact rows both depend on the Grand
 * Exchange tax, whose settings are shared by the whole process, and therefore the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/prices/GrandExchangeTax.h"
#include "features/watchlist/WatchlistPageContent.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

class WatchlistPageContentTest : public ::testing::Test {
protected:
    // Reset both before and after: before, so that settings left by another test cannot change the
    // expected figures, and after, so that this test leaves none behind.
    void SetUp() override { GrandExchangeTax::resetToBundled(); }
    void TearDown() override { GrandExchangeTax::resetToBundled(); }

    // Language and time zone are fixed, so grouping such as 10,000 does not depend on the machine.
    const LocalizedFormatter formatter{"en_US", "UTC"};
};

TEST_F(WatchlistPageContentTest, MarginLineParts) {
    struct Case {
        std::int64_t high;
        std::int64_t low;
        std::optional<std::int64_t> buyLimit;
        std::string expected;
    };
    // The tax is taken from the high price and the return is measured against the low one. For
    // 1,200 and 1,000 the margin is 200, the tax 24, which leaves 176, and 176 / 1,000 is 17.6%.
    // For 900 and 1,000 the tax of 18 deepens the loss from -100 to -118.
    const std::vector<Case> cases{
        {1'200, 1'000, 10'000, "Margin 200 gp \u00b7 post-tax 176 gp \u00b7 ROI 17.6% \u00b7 BL 10,000"},
        // Low 0: no ROI part; no buy limit: no BL part.
        {500, 0, std::nullopt, "Margin 500 gp \u00b7 post-tax 490 gp"},
        // Losses keep their minus signs, in the figures and the ROI.
        {900, 1'000, 70, "Margin -100 gp \u00b7 post-tax -118 gp \u00b7 ROI -11.8% \u00b7 BL 70"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WatchlistPageContent::marginLine(c.high, c.low, 4151, c.buyLimit, formatter), c.expected)
            << c.high << "/" << c.low;
    }
}

TEST_F(WatchlistPageContentTest, ThresholdReadsTheGamesShorthandAndRefusesTheRest) {
    using Kind = WatchlistPageContent::ThresholdEntry::Kind;
    struct Case {
        std::string text;
        Kind kind;
        // Defaults to 0, so empty and refused cases also check that no half-read amount comes
        // back.
        std::int64_t amount = 0;
    };
    // Commas must separate full groups of three, and a decimal point needs a digit on both sides.
    // A fraction is accepted if the suffix turns it into whole coins: 1.250k is 1,250, but 1.2345k
    // would be 1,234.5 and is refused. Values beyond the 64-bit range are refused too, whether
    // typed in full or reached through the suffix. Spaces around the number or before the suffix
    // are ignored.
    const std::vector<Case> cases{
        {"", Kind::empty},
        {"   ", Kind::empty},
        {"2000000", Kind::amount, 2'000'000},
        {"1,000", Kind::amount, 1'000},
        {"12,500,000", Kind::amount, 12'500'000},
        {" 250k ", Kind::amount, 250'000},
        {"12K", Kind::amount, 12'000},
        {"1.4b", Kind::amount, 1'400'000'000},
        {"2.5 m", Kind::amount, 2'500'000},
        {"1.250k", Kind::amount, 1'250},
        {"0.5k", Kind::amount, 500},
        {"1.23456789b", Kind::amount, 1'234'567'890},
        {"9223372036854775807", Kind::amount, INT64_MAX},
        {"1,2k50", Kind::refused},
        {"1,2", Kind::refused},
        {"1000,000", Kind::refused},
        {",100", Kind::refused},
        {"1.5", Kind::refused},  // half a coin
        {"1.2345k", Kind::refused},
        {"1.", Kind::refused},
        {".5k", Kind::refused},
        {"-500", Kind::refused},
        {"abc", Kind::refused},
        {"12kk", Kind::refused},
        {"1e6", Kind::refused},
        {"12345678901234567890", Kind::refused},
        {"9223372036854775807k", Kind::refused},
        // Arabic-Indic digits are numeric but not ASCII.
        {"\u0661\u0662", Kind::refused},
    };
    for (const auto& c : cases) {
        const auto read = WatchlistPageContent::readThreshold(c.text);
        EXPECT_EQ(read.kind, c.kind) << c.text;
        EXPECT_EQ(read.amount, c.amount) << c.text;
    }
}

TEST_F(WatchlistPageContentTest, GridHasTwoColumnsFrom720Pixels) {
    EXPECT_EQ(WatchlistPageContent::gridColumnCount(720), 2);
    EXPECT_EQ(WatchlistPageContent::gridColumnCount(1280), 2);
    EXPECT_EQ(WatchlistPageContent::gridColumnCount(719), 1);
    EXPECT_EQ(WatchlistPageContent::gridColumnCount(0), 1);
}

TEST_F(WatchlistPageContentTest, FactRowsForAGainALossAndAFreeBuy) {
    using Rows = std::vector<WatchlistFactRow>;
    // The margin is 1,000 - 900 = 100 and the tax 20, which leaves 80. Against the 900 paid that
    // is 8.89%, shown as 8.9%.
    EXPECT_EQ(WatchlistPageContent::factRows(1'000, 900, 4151), (Rows{{"Buy (high)", "1K gp"},
                                                                      {"Sell (low)", "900 gp"},
                                                                      {"Margin", "100 gp"},
                                                                      {"Post-tax margin", "80 gp"},
                                                                      {"ROI", "8.9%"},
                                                                      {"GE tax / item", "20 gp"}}));
    EXPECT_EQ(WatchlistPageContent::factRows(900, 1'000, 4151)[4], (WatchlistFactRow{"ROI", "-11.8%"}));
    EXPECT_EQ(WatchlistPageContent::factRows(900, 1'000, 4151)[3], (WatchlistFactRow{"Post-tax margin", "-118 gp"}));
    // With a low price of 0 a return would mean dividing by zero, so that row is left out and the
    // tax row moves up to index 4.
    const auto free = WatchlistPageContent::factRows(500, 0, 4151);
    ASSERT_EQ(free.size(), 5u);
    EXPECT_EQ(free[4].label, "GE tax / item");
}

TEST_F(WatchlistPageContentTest, BuyLimitCaptionGroupsOrSaysUnknown) {
    EXPECT_EQ(WatchlistPageContent::buyLimitCaption(10'000, formatter), "Buy limit 10,000");
    // A missing limit is named as unknown, so it cannot be mistaken for a limit of zero.
    EXPECT_EQ(WatchlistPageContent::buyLimitCaption(std::nullopt, formatter), "Buy limit unknown");
}

TEST_F(WatchlistPageContentTest, SeriesBandsAndVolumeSkipMissingSides) {
    const Instant start{std::chrono::seconds(1'700'000'000)};
    const auto point = [start](int hour, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                               std::optional<std::int64_t> highVolume, std::optional<std::int64_t> lowVolume) {
        return PriceTimeseriesPoint{.timestamp = start + std::chrono::hours(hour),
                                    .avgHighPrice = high,
                                    .avgLowPrice = low,
                                    .highPriceVolume = highVolume,
                                    .lowPriceVolume = lowVolume};
    };
    // The points cover both sides present, low only, nothing but zero volumes, and high only.
    const std::vector<PriceTimeseriesPoint> points{
        point(0, 110, 100, 5, 5),
        point(1, std::nullopt, 101, std::nullopt, std::nullopt),
        point(2, std::nullopt, std::nullopt, 0, 0),
        point(3, 112, std::nullopt, 120, std::nullopt),
    };
    // Each value is the high price, or the low one when high is missing. The third point has
    // neither and is skipped, not drawn as zero.
    EXPECT_EQ(WatchlistPageContent::sparklinePoints(points), (std::vector<double>{110, 101, 112}));
    const auto series = WatchlistPageContent::chartSeries(points);
    ASSERT_EQ(series.size(), 3u);
    // The kept point carries its own time, so skipped points leave a gap and do not shift later
    // ones.
    EXPECT_EQ(series[1].date, start + std::chrono::hours(1));
    const auto bands = WatchlistPageContent::chartBands(points);
    // A band needs both edges, and only the first point has a high and a low.
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0], (OrvaneTimeSeriesBandPoint{start, 100, 110}));
    // The last point has 120 on one side and nothing on the other; the missing side counts as
    // zero. It is preferred to the earlier total of 5 + 5.
    EXPECT_EQ(WatchlistPageContent::latestVolume(points), 120);
    // Zero on both sides counts as no volume, the same as an empty series.
    EXPECT_EQ(WatchlistPageContent::latestVolume({points[2]}), std::nullopt);
    EXPECT_EQ(WatchlistPageContent::latestVolume({}), std::nullopt);
}

TEST_F(WatchlistPageContentTest, ItemLookupIsOnTheWiki) {
    // The address is built from the item id alone, so it works without knowing the item's name.
    EXPECT_EQ(WatchlistPageContent::itemLookupURL(4151),
              "https://oldschool.runescape.wiki/w/Special:Lookup?type=item&id=4151");
}

}  // namespace
}  // namespace orvane
