/*
 * Checks the calculations behind bank values without a store or network. Item lines and unit
 * prices become priced lines with totals; two such sets are compared into movers, two totals into
 * a delta, and rows are put in display order. A missing price stays distinct from a price of 0
 * throughout. The history window is resolved against a time zone's calendar rather than by fixed
 * hours.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <date/tz.h>

#include "features/bank/BankHistoryWindow.h"
#include "features/bank/BankHoldingsDiff.h"
#include "features/bank/BankSnapshotDelta.h"
#include "features/bank/BankValueCalculator.h"

namespace orvane {
namespace {

// The lines with id 0 and with quantity 0 vanish, leaving four. Item 995 has a price of 0 and
// counts as priced; item 1 with -1 and item 2 with no entry count as unpriced. The total is 2
// times 1,500,000, and itemCount counts lines, not pieces.
TEST(BankValueCalculatorTest, PricesZeroAndSkipsNegativeAndBadLines) {
    const auto result = BankValueCalculator::price({{995, 1000}, {1, 5}, {2, 3}, {0, 4}, {3, 0}, {4151, 2}},
                                                   {{995, 0}, {1, -1}, {4151, 1'500'000}});
    const std::vector<BankPricedLine> lines = {{995, 1000, 0, 0},
                                               {1, 5, std::nullopt, std::nullopt},
                                               {2, 3, std::nullopt, std::nullopt},
                                               {4151, 2, 1'500'000, 3'000'000}};
    EXPECT_EQ(result.lines, lines);
    EXPECT_EQ(result.totalGP, 3'000'000);
    EXPECT_EQ(result.pricedItemCount, 2);
    EXPECT_EQ(result.unpricedItemCount, 2);
    EXPECT_EQ(result.itemCount(), 4);
    EXPECT_TRUE(result.isPartial());
    // A price of 0 alone doesn't make a result partial.
    EXPECT_FALSE(BankValueCalculator::price({{995, 1}}, {{995, 0}}).isPartial());
}

TEST(BankValueCalculatorTest, UnitPriceIsHighElseLowAndZeroCounts) {
    // The high price is 0 and the low one 5. The fallback to low applies only when high is absent,
    // so the answer is 0.
    EXPECT_EQ(BankValueCalculator::unitPrice(PriceQuote{1, 0, 5, std::nullopt, std::nullopt}), 0);
    EXPECT_EQ(BankValueCalculator::unitPrice(PriceQuote{1, std::nullopt, 5, std::nullopt, std::nullopt}), 5);
    CachedPrice none;
    EXPECT_EQ(BankValueCalculator::unitPrice(none), std::nullopt);
}

// With a previous total of 0 the percentage is undefined, unless the current one is 0 as well,
// which reads as no change, 0.0.
TEST(BankSnapshotDeltaTest, ChangeAndPercentage) {
    EXPECT_EQ(BankSnapshotDelta::between(1'250'000, 1'000'000), (BankSnapshotDelta{250'000, 25.0}));
    EXPECT_EQ(BankSnapshotDelta::between(750'000, 1'000'000), (BankSnapshotDelta{-250'000, -25.0}));
    EXPECT_EQ(BankSnapshotDelta::between(500, 0), (BankSnapshotDelta{500, std::nullopt}));
    EXPECT_EQ(BankSnapshotDelta::between(0, 0), (BankSnapshotDelta{0, 0.0}));
}

// The value change is the quantity change times one unit price, not the difference of the two line
// values. Item 561 gains 2 at the newer price of 210, giving 420 rather than 520. Item 562 has no
// newer price, so the older 200 is used: -3 gives -600. With no price at all, as for 4151, the
// change is 0. Item 2 only changed in price and is no mover.
TEST(BankHoldingsDiffTest, MoversByKindAndValueMagnitude) {
    const std::vector<BankPricedLine> older = {
        {561, 10, 200, 2000}, {562, 10, 200, 2000}, {1, 100, 5, 500}, {2, 4, 10, 40}};
    const std::vector<BankPricedLine> newer = {{561, 12, 210, 2520},
                                               {562, 7, std::nullopt, std::nullopt},
                                               {2, 4, 99, 396},
                                               {4151, 3, std::nullopt, std::nullopt}};
    const auto movers = BankHoldingsDiff::movers(older, newer, {{561, "Death rune"}});
    // Ordered by size regardless of sign: 600, 500, 420, 0.
    const std::vector<BankHoldingMover> expected = {
        {562, "Item 562", -3, -600, BankHoldingMoverKind::lost},
        {1, "Item 1", -100, -500, BankHoldingMoverKind::removed},
        {561, "Death rune", 2, 420, BankHoldingMoverKind::gained},
        {4151, "Item 4151", 3, 0, BankHoldingMoverKind::added},
    };
    EXPECT_EQ(movers, expected);
    EXPECT_TRUE(BankHoldingsDiff::movers(older, older, {}).empty());
    EXPECT_TRUE(BankHoldingsDiff::movers({}, {}, {}).empty());
}

TEST(BankHoldingsDiffTest, SortsStablyWithUnpricedLastAndNamesIgnoringCase) {
    // Three rows tie at 1,000 and two tie at quantity 5, so the results show how each order breaks
    // ties. By value, equal rows go by name (3, 2, 5); by quantity and unit price they keep their
    // input order (2, 3, 5). In the value and unit price orders the price of 0 still ranks ahead
    // of the row without a price.
    const std::vector<BankHoldingRow> rows = {
        {1, "Zamorak cape", 5, std::nullopt, std::nullopt},
        {2, "Amulet of glory", 1, 1000, 1000},
        {3, "abyssal whip", 1, 1000, 1000},
        {4, "Bones", 5, 0, 0},
        {5, "Coal", 1, 1000, 1000},
    };
    const auto ids = [](const std::vector<BankHoldingRow>& sorted) {
        std::vector<std::int64_t> result;
        for (const auto& row : sorted) {
            result.push_back(row.itemID);
        }
        return result;
    };
    const std::string locale = "en_US";
    EXPECT_EQ(ids(BankHoldingsDiff::sort(rows, BankHoldingsSort::valueDesc, locale)),
              (std::vector<std::int64_t>{3, 2, 5, 4, 1}));
    EXPECT_EQ(ids(BankHoldingsDiff::sort(rows, BankHoldingsSort::name, locale)),
              (std::vector<std::int64_t>{3, 2, 4, 5, 1}));
    EXPECT_EQ(ids(BankHoldingsDiff::sort(rows, BankHoldingsSort::quantity, locale)),
              (std::vector<std::int64_t>{1, 4, 2, 3, 5}));
    EXPECT_EQ(ids(BankHoldingsDiff::sort(rows, BankHoldingsSort::unitPrice, locale)),
              (std::vector<std::int64_t>{2, 3, 5, 4, 1}));
}

TEST(BankHistoryWindowTest, LabelsRawValuesAndCalendarStart) {
    EXPECT_EQ(label(BankHistoryWindow::days30), "30d");
    EXPECT_EQ(label(BankHistoryWindow::days90), "90d");
    EXPECT_EQ(label(BankHistoryWindow::all), "All");
    // The raw form is the enumerator's name; the short label is for display and can't be read
    // back.
    EXPECT_EQ(bankHistoryWindowFromRaw("days90"), BankHistoryWindow::days90);
    EXPECT_EQ(bankHistoryWindowFromRaw("90d"), std::nullopt);
    EXPECT_EQ(label(BankHoldingsSort::quantity), "Qty");
    EXPECT_EQ(bankHoldingsSortFromRaw("unitPrice"), BankHoldingsSort::unitPrice);

    const Instant now = Instant{};
    EXPECT_EQ(since(BankHistoryWindow::all, now, "Europe/Berlin"), std::nullopt);

    // 12:00 in Berlin on 15 April (summer time): 30 days earlier is 16 March,
    // still 12:00 there but in winter time, one hour later in UTC.
    const auto zone = date::locate_zone("Europe/Berlin");
    const auto localNoon = date::local_days{date::year{2024} / 4 / 15} + std::chrono::hours(12);
    const auto expectedNoon = date::local_days{date::year{2024} / 3 / 16} + std::chrono::hours(12);
    const Instant noon = date::zoned_time(zone, localNoon).get_sys_time();
    const Instant expected = date::zoned_time(zone, expectedNoon).get_sys_time();
    EXPECT_EQ(since(BankHistoryWindow::days30, noon, "Europe/Berlin"), expected);
    // Noon on the two dates is 10:00 and 11:00 UTC, so the span is 719 hours. Subtracting 720
    // fixed hours would land on 11:00 local time instead.
    EXPECT_EQ(noon - expected, std::chrono::hours(24 * 30 - 1));
}

}  // namespace
}  // namespace orvane
