/*
 * Checks which watched items raise a price alert, and the ids and texts those alerts carry. The
 * evaluator takes the watchlist, cached prices by item id and a map of names, and returns the
 * alerts that fire. One test walks a table of directions, thresholds and price sides with a single
 * item; another uses several items to check order and naming.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/watchlist/GEWatchlistAlertEvaluator.h"
#include "foundation/EnumText.h"

namespace orvane {
namespace {

using Direction = WatchlistAlertDirection;

// Direction and price are separately optional, so an item can be half set up, which must not fire.
WatchlistItem alertItem(std::int64_t itemID, std::optional<Direction> direction, std::optional<std::int64_t> price) {
    return WatchlistItem{
        .profileID = "p1", .itemID = itemID, .alertDirection = direction, .alertPrice = price, .addedAt = Instant{}};
}

CachedPrice alertRow(std::int64_t itemID, std::optional<std::int64_t> high, std::optional<std::int64_t> low) {
    CachedPrice row;
    row.itemID = itemID;
    row.high = high;
    row.low = low;
    return row;
}

TEST(WatchlistRecords, IdentitiesMessagesAndLabels) {
    EXPECT_EQ(alertItem(4151, std::nullopt, std::nullopt).id(), "p1-4151");
    // The observed price, 123 here, is not part of the alert id. The id therefore stays the same
    // while the market moves and changes with the item, direction or threshold.
    const WatchlistAlert below{4151, "Iron bar", Direction::below, 500, 123};
    EXPECT_EQ(below.id(), "4151-below-500");
    const WatchlistAlert above{4151, "Iron bar", Direction::above, 2'000'000, 2'150'000};
    EXPECT_EQ(above.id(), "4151-above-2000000");
    // 2,150,000 is shown as 2.1M and not 2.2M, and a round million keeps its decimal, while 1000
    // shows as 1K.
    EXPECT_EQ(above.message(), "Iron bar is 2.1M gp (alert above 2.0M gp).");
    EXPECT_EQ((WatchlistAlert{4151, "Iron bar", Direction::below, 1000, 950}).message(),
              "Iron bar is 950 gp (alert below 1K gp).");
    EXPECT_EQ(watchlistAlertDirectionLabel(Direction::above), "Above");
    EXPECT_EQ(watchlistAlertDirectionLabel(Direction::below), "Below");
    EXPECT_EQ(fromString<Direction>("below"), Direction::below);
    // Stored direction text is matched with exact case; the capitalised form is only a label.
    EXPECT_EQ(fromString<Direction>("Below"), std::nullopt);
}

struct AlertCase {
    const char* name;
    std::optional<Direction> direction;
    std::optional<std::int64_t> threshold;
    std::optional<std::int64_t> high;
    std::optional<std::int64_t> low;
    std::optional<std::int64_t> observed;  // none: no alert
};

// Meeting the threshold exactly is enough in both directions. Above looks at the high price alone.
// Below looks at the low price and uses the high one only when low is missing: with high 1 and low
// 1001 against 1000 nothing fires, though the high price would have qualified.
TEST(WatchlistAlertEvaluator, FiresOnlyWhenArmedAndTheRightSideMeetsTheThreshold) {
    const std::vector<AlertCase> cases = {
        {"above at the threshold", Direction::above, 1000, 1000, 5, 1000},
        {"above just short", Direction::above, 1000, 999, 5000, std::nullopt},
        {"above never reads the low side", Direction::above, 1000, std::nullopt, 5000, std::nullopt},
        {"below at the threshold", Direction::below, 1000, 5000, 1000, 1000},
        {"below just over", Direction::below, 1000, 1, 1001, std::nullopt},
        {"below falls back to high", Direction::below, 1000, 900, std::nullopt, 900},
        {"below without prices", Direction::below, 1000, std::nullopt, std::nullopt, std::nullopt},
        {"direction without threshold", Direction::above, std::nullopt, 5000, 5000, std::nullopt},
        {"threshold without direction", std::nullopt, 1000, 5000, 5000, std::nullopt},
    };
    for (const auto& c : cases) {
        // The name map is empty, so the alert has to make up its name from the item id.
        const auto alerts = GEWatchlistAlertEvaluator::triggeredAlerts({alertItem(4151, c.direction, c.threshold)},
                                                                       {{4151, alertRow(4151, c.high, c.low)}}, {});
        if (!c.observed) {
            EXPECT_TRUE(alerts.empty()) << c.name;
            continue;
        }
        // Stops the test here if there is no alert, since the lines below index the first one.
        ASSERT_EQ(alerts.size(), 1u) << c.name;
        EXPECT_EQ(alerts[0].observedPrice, *c.observed) << c.name;
        EXPECT_EQ(alerts[0].threshold, *c.threshold) << c.name;
        EXPECT_EQ(alerts[0].itemName, "Item 4151") << c.name;
    }
}

TEST(WatchlistAlertEvaluator, KeepsWatchlistOrderAndUsesGivenNamesEvenEmpty) {
    // 560 and 7 meet their thresholds, 4151 costs 20 and is not below 10, and 995 has no price
    // row, so it is skipped. Expecting 560 before 7 shows that the result follows the watchlist
    // and not the price map, which is sorted by id.
    const std::vector<WatchlistItem> items = {alertItem(560, Direction::above, 10), alertItem(7, Direction::above, 1),
                                              alertItem(4151, Direction::below, 10),
                                              alertItem(995, Direction::above, 1)};
    const std::map<std::int64_t, CachedPrice> prices = {
        {560, alertRow(560, 20, 20)}, {7, alertRow(7, 2, 2)}, {4151, alertRow(4151, 20, 20)}};
    const auto alerts = GEWatchlistAlertEvaluator::triggeredAlerts(items, prices, {{560, "Death rune"}, {7, ""}});
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].itemID, 560);
    EXPECT_EQ(alerts[0].itemName, "Death rune");
    EXPECT_EQ(alerts[1].itemID, 7);
    // An empty name that was given is kept; the made-up name is for ids absent from the map.
    EXPECT_EQ(alerts[1].itemName, "");
    EXPECT_TRUE(GEWatchlistAlertEvaluator::triggeredAlerts(items, {}, {}).empty());
    EXPECT_TRUE(GEWatchlistAlertEvaluator::triggeredAlerts({}, prices, {}).empty());
}

}  // namespace
}  // namespace orvane
