/*
 * Checks the cached item prices and the per-profile watchlist in the player store. Both are
 * written repeatedly for the same item, and the tests establish which columns a second write
 * replaces and which survive. They also cover empty lists, unknown items and the precision of
 * stored instants.
 */
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class PricesAndWatchlistTest : public testing::PlayerStoreTest {
protected:
    // Watchlist rows belong to a profile, so "p1" has to exist before an item is added.
    PricesAndWatchlistTest() { addProfile(); }
};

TEST_F(PricesAndWatchlistTest, UpsertKeepsTheSeriesAndEmptyListsStayAway) {
    const auto changes = store->observeChanges();
    // Takes the notification sent on subscribing, so that the check after the empty upsert can
    // show it announced no change.
    ASSERT_TRUE(changes->next().has_value());
    store->upsertPriceCache({});
    EXPECT_FALSE(changes->tryNext().has_value());
    EXPECT_TRUE(store->fetchPriceCache({}).empty());
    EXPECT_EQ(store->latestPriceCacheFetchedAt({}), std::nullopt);

    const auto fraction = at("2025-01-01T10:00:00Z") + std::chrono::milliseconds(900);
    store->upsertPriceCache(
        {{4151, 1500000, 1400000, fraction, at("2025-01-01T09:00:00Z"), at("2025-01-01T10:05:00Z"), R"([{"t":1}])"}});
    // The second write carries no high price, no times and no series. The missing price and times
    // overwrite the old values, while the missing series leaves the stored one in place.
    store->upsertPriceCache(
        {{4151, std::nullopt, 1300000, std::nullopt, std::nullopt, at("2025-01-01T11:00:00Z"), std::nullopt}});

    // Item 4151 is asked for twice and 995 was never cached, so the result holds a single entry
    // and raises no error.
    const auto prices = store->fetchPriceCache({4151, 4151, 995});
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices.at(4151), (CachedPrice{4151, std::nullopt, 1300000, std::nullopt, std::nullopt,
                                            at("2025-01-01T11:00:00Z"), R"([{"t":1}])"}));
    // Items without a cached row are ignored as long as another one has an instant; with 995 alone
    // there is none to return.
    EXPECT_EQ(store->latestPriceCacheFetchedAt({4151, 995}), at("2025-01-01T11:00:00Z"));
    EXPECT_EQ(store->latestPriceCacheFetchedAt({995}), std::nullopt);

    // The high time goes in as 10:00:00.900 and comes back as 10:00:00, so price instants are cut
    // to whole seconds and not rounded up.
    store->upsertPriceCache({{1, 1, 1, fraction, std::nullopt, at("2025-01-01T10:00:00Z"), std::nullopt}});
    EXPECT_EQ(store->fetchPriceCache({1}).at(1).highTime, at("2025-01-01T10:00:00Z"));
}

// Adding an item again clears its alert here, because the new alert is empty, but keeps the
// January date on which it was first added.
TEST_F(PricesAndWatchlistTest, RepeatAddReplacesOnlyTheAlert) {
    store->addWatchlistItem({"p1", 4151, WatchlistAlertDirection::above, 2000000, at("2025-01-01T00:00:00Z")});
    store->addWatchlistItem({"p1", 4151, std::nullopt, std::nullopt, at("2025-02-01T00:00:00Z")});
    EXPECT_EQ(store->fetchWatchlist("p1"),
              (std::vector<WatchlistItem>{{"p1", 4151, std::nullopt, std::nullopt, at("2025-01-01T00:00:00Z")}}));

    // A direction without a price is a valid alert and is stored as given.
    store->updateWatchlistAlert("p1", 4151, WatchlistAlertDirection::below, std::nullopt);
    // Updating or removing an item that is not on the list neither fails nor creates a row, which
    // the size check below confirms.
    store->updateWatchlistAlert("p1", 995, WatchlistAlertDirection::below, 5);
    store->removeWatchlistItem("p1", 995);
    const auto items = store->fetchWatchlist("p1");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].alertDirection, WatchlistAlertDirection::below);
    EXPECT_EQ(items[0].alertPrice, std::nullopt);
}

}  // namespace
}  // namespace orvane
