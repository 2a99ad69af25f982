/*
 * Checks the hourly profit worked out from a method's input and output lines and a map of cached
 * prices. Each case builds a detail with ioDetail, prices it with priced, and compares the
 * estimate's amount, its unpriced ids and its oldest fetch time. The tax rules are state shared
 * across tests, so the fixture restores the built-in ones around each test.
 */
#include <gtest/gtest.h>

#include "features/money/MoneyMethodProfitEstimator.h"
#include "features/prices/GrandExchangeTax.h"

namespace orvane {
namespace {

using Prices = std::map<std::int64_t, CachedPrice>;

const Instant kTen = Instant{} + std::chrono::hours(10);

CachedPrice priced(std::int64_t itemID, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                   Instant fetchedAt = kTen) {
    CachedPrice price;
    price.itemID = itemID;
    price.high = high;
    price.low = low;
    price.fetchedAt = fetchedAt;
    return price;
}

MoneyMethodDetail ioDetail(std::vector<MoneyMethodIOLine> inputs, std::vector<MoneyMethodIOLine> outputs) {
    MoneyMethodDetail detail;
    detail.kind = MoneyMethodDetailKind::io;
    detail.inputs = std::move(inputs);
    detail.outputs = std::move(outputs);
    return detail;
}

// Under the built-in tax: 2 %, nothing under 50 gp, at most 5,000,000 gp.
class MoneyMethodProfitEstimatorTest : public ::testing::Test {
protected:
    // The expected amounts below hold only under the built-in rules, so a table left by another
    // test must not leak in, nor one from here leak out.
    void SetUp() override { GrandExchangeTax::resetToBundled(); }
    void TearDown() override { GrandExchangeTax::resetToBundled(); }
};

TEST_F(MoneyMethodProfitEstimatorTest, ValuesInputsLowAndOutputsHighLessTax) {
    const struct {
        const char* name;
        MoneyMethodDetail detail;
        Prices prices;
        std::int64_t gpPerHour;
    } cases[] = {
        {"buy, process, sell",
         ioDetail({{1, 2}}, {{2, 1}}),
         {{1, priced(1, 1200, 1000)}, {2, priced(2, 2100, 1900)}},
         58},
        {"half up", ioDetail({}, {{2, 0.5}}), {{2, priced(2, 3, std::nullopt)}}, 2},
        {"half down", ioDetail({{1, 0.5}}, {{2, 4}}), {{1, priced(1, std::nullopt, 201)}, {2, priced(2, 25, 20)}}, -1},
        {"taxed output", ioDetail({}, {{2, 10}}), {{2, priced(2, 1000, 1)}}, 9800},
        {"under the floor", ioDetail({}, {{2, 10}}), {{2, priced(2, 49, 1)}}, 490},
        {"capped tax", ioDetail({}, {{2, 10}}), {{2, priced(2, 300'000'000, 1)}}, 2'950'000'000},
        {"exempt item", ioDetail({}, {{13190, 10}}), {{13190, priced(13190, 1000, 1)}}, 10000},
        {"input on the high side", ioDetail({{1, 1}}, {}), {{1, priced(1, 700, std::nullopt)}}, -700},
        {"output on the low side", ioDetail({}, {{2, 1}}), {{2, priced(2, std::nullopt, 1000)}}, 980},
    };
    // The first case buys 2 x 1000 and sells one at 2100 less 42 tax, so 2058 - 2000 leaves 58.
    // Rounding happens on the total, halves away from zero: 1.5 becomes 2, and 100 - 100.5 becomes
    // -1. The capped case pays 5,000,000 instead of 6,000,000 per item, and its result needs more
    // than 32 bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto estimate = MoneyMethodProfitEstimator::currentGPPerHour(c.detail, c.prices);
        ASSERT_TRUE(estimate.has_value());
        EXPECT_EQ(estimate->gpPerHour, c.gpPerHour);
        EXPECT_TRUE(estimate->unpricedItemIDs.empty());
        EXPECT_EQ(estimate->oldestFetch, kTen);
    }
}

TEST_F(MoneyMethodProfitEstimatorTest, UnpricedItemsAreListedOnceAndAddNothing) {
    const auto detail = ioDetail({{30, 1}, {995, 100}, {1, 1}}, {{7, 2}, {30, 1}, {2, 1}});
    const Prices prices{{7, priced(7, std::nullopt, std::nullopt, kTen - std::chrono::hours(1))},
                        {1, priced(1, 100, 100, kTen + std::chrono::minutes(5))},
                        {2, priced(2, 200, 200, kTen)}};
    const auto estimate = MoneyMethodProfitEstimator::currentGPPerHour(detail, prices);
    ASSERT_TRUE(estimate.has_value());
    // Item 2 brings 200 - 4 and item 1 costs 100. Item 7 has an entry without either price, so it
    // counts as unpriced and its earlier fetch time does not become the oldest. Item 30 is both
    // input and output but is listed once.
    EXPECT_EQ(*estimate, (MoneyMethodProfitEstimate{196 - 100, {7, 30, 995}, kTen}));

    // Lines that are all unpriced still give an estimate of 0, with no fetch time; only a detail
    // without lines gives none.
    const auto onlyUnpriced = MoneyMethodProfitEstimator::currentGPPerHour(ioDetail({}, {{7, 1}}), {});
    EXPECT_EQ(onlyUnpriced, (MoneyMethodProfitEstimate{0, {7}, std::nullopt}));
}

TEST_F(MoneyMethodProfitEstimatorTest, BandsAndEmptyDetailsGiveNoEstimate) {
    auto band = ioDetail({{1, 1}}, {{2, 1}});
    band.kind = MoneyMethodDetailKind::band;
    const Prices prices{{1, priced(1, 1, 1)}, {2, priced(2, 1, 1)}};
    // The kind decides before the lines do: this band has priced lines and still gets no estimate.
    EXPECT_FALSE(MoneyMethodProfitEstimator::currentGPPerHour(band, prices).has_value());
    EXPECT_FALSE(MoneyMethodProfitEstimator::currentGPPerHour(ioDetail({}, {}), prices).has_value());
}

}  // namespace
}  // namespace orvane
