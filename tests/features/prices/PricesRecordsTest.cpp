/*
 * Checks the values derived from price records, the text a price series is stored as, and the rule
 * for when prices are due for a fetch. Rows and points are built by hand, and the refresh policy
 * takes the current time as an argument, so no client or clock is needed. A series goes from
 * points to text and back, both directly and through a cached row.
 */
#include <gtest/gtest.h>

#include "features/prices/PriceRefreshPolicy.h"
#include "foundation/Json.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/PriceSeriesText.h"

namespace orvane::pricesrecordstest {
namespace {

using namespace std::chrono_literals;

const Instant jan2024 = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
using Amount = std::optional<std::int64_t>;

PriceTimeseriesPoint point(Instant at, Amount high = std::nullopt, Amount low = std::nullopt,
                           Amount highVolume = std::nullopt, Amount lowVolume = std::nullopt) {
    return PriceTimeseriesPoint{at, high, low, highVolume, lowVolume};
}
CachedPrice cachedRow(std::int64_t id, Amount low, Instant fetchedAt,
                      std::optional<std::string> series = std::nullopt) {
    return CachedPrice{id, std::nullopt, low, std::nullopt, std::nullopt, fetchedAt, std::move(series)};
}

// The high price is shown when there is one and the low price stands in for it: 9 and 7 show 9, a
// lone 7 shows 7. Chart points follow the same order.
TEST(PricesRecords, DerivedValues) {
    EXPECT_EQ((PriceQuote{1, std::nullopt, 7, std::nullopt, std::nullopt}).displayPrice(), 7);
    EXPECT_EQ((PriceQuote{1, 9, 7, std::nullopt, std::nullopt}).displayPrice(), 9);
    EXPECT_EQ(PriceQuote{}.displayPrice(), std::nullopt);
    EXPECT_EQ(cachedRow(1, 7, jan2024).displayPrice(), 7);

    EXPECT_EQ(point(jan2024, 100, 90).chartValue(), 100.0);
    EXPECT_EQ(point(jan2024, std::nullopt, 90).chartValue(), 90.0);
    EXPECT_EQ(point(jan2024).chartValue(), std::nullopt);
    // A missing side adds nothing to the sum, so 5 and none make 5. A sum of zero is reported as
    // no volume at all, as the next line shows.
    EXPECT_EQ(point(jan2024, std::nullopt, std::nullopt, 5).totalVolume(), 5);
    EXPECT_EQ(point(jan2024, std::nullopt, std::nullopt, 0, 0).totalVolume(), std::nullopt);
    EXPECT_EQ(point(jan2024).totalVolume(), std::nullopt);
}

TEST(PricesRecords, SeriesText) {
    // Seconds since 2001-01-01, not since 1970.
    const auto bare = Json::parse(PriceSeriesText::encode({point(jan2024)}));
    // 2024 begins 1704067200 seconds after 1970, and 978307200 of them lie before 2001, which
    // leaves 725760000. Amounts without a value are left out of the text.
    EXPECT_EQ(bare, Json::parse(R"([{"timestamp":725760000}])"));
    // The comparison above also holds between a whole number and a float, so the stored type needs
    // a check of its own.
    EXPECT_TRUE(bare[0]["timestamp"].is_number_float());

    // Covers a fraction of a second, a point without amounts, and a time before 2001, which is
    // stored as a negative number. The volume of 0 must come back as 0, not as missing.
    const std::vector<PriceTimeseriesPoint> points{
        point(jan2024 + 1500ms, 100, 90, 5),
        point(jan2024 + 1h),
        point(jan2024 - std::chrono::years{40}, std::nullopt, 3, std::nullopt, 0),
    };
    const auto text = PriceSeriesText::encode(points);
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_EQ(PriceSeriesText::decode(text), points);
    EXPECT_EQ(cachedRow(1, std::nullopt, jan2024, text).timeseriesPoints(), points);

    // Decoding is all or nothing: in the fourth text the first entry is fine, but the second has
    // no timestamp, so the result is empty. Bad text gives no points rather than an exception.
    for (const char* bad : {"", "not json", "{}", R"([{"timestamp":1},{"avgHighPrice":3}])", R"([{"timestamp":"1"}])",
                            R"([{"timestamp":1,"avgLowPrice":1.5}])", "[]"}) {
        EXPECT_TRUE(PriceSeriesText::decode(bad).empty()) << bad;
    }
    EXPECT_EQ(PriceSeriesText::decode(R"([{"timestamp":0,"avgHighPrice":null}])"),
              std::vector<PriceTimeseriesPoint>{point(Instant{PriceSeriesText::referenceDateSince1970})});
    EXPECT_TRUE(cachedRow(1, 7, jan2024).timeseriesPoints().empty());
}

// The limit is inclusive: 900s of age is due, 899.9s is not. A fetch time ahead of now counts as
// fresh.
TEST(PriceRefreshPolicy, AtLeastNineHundredSeconds) {
    const Instant now = jan2024;
    EXPECT_TRUE(PriceRefreshPolicy::shouldFetch(std::nullopt, now));
    EXPECT_TRUE(PriceRefreshPolicy::shouldFetch(now - 900s, now));
    EXPECT_FALSE(PriceRefreshPolicy::shouldFetch(now - 899900ms, now));
    EXPECT_FALSE(PriceRefreshPolicy::shouldFetch(now + 10s, now));

    const auto row = [](std::int64_t id, Instant at) { return std::pair{id, cachedRow(id, 1, at)}; };
    const std::map<std::int64_t, CachedPrice> rows{row(2, now - 10s), row(3, now - 899s), row(4, now - 900s)};
    // The older of the two rows is 899s old, one second short of the limit, so both are still
    // good.
    EXPECT_FALSE(PriceRefreshPolicy::needsFetch({2, 3}, rows, now));
    EXPECT_TRUE(PriceRefreshPolicy::needsFetch({2, 4}, rows, now));  // the oldest decides
    EXPECT_TRUE(PriceRefreshPolicy::needsFetch({2, 5}, rows, now));  // an unpriced item
    EXPECT_FALSE(PriceRefreshPolicy::needsFetch({}, rows, now));
}

}  // namespace
}  // namespace orvane::pricesrecordstest
