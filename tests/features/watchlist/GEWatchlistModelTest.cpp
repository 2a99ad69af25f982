/*
 * Runs the watchlist model against a real SQLite store and a fake prices service, covering
 * loading, refreshing, alerts and removal. Tests seed the store, call load so the model picks the
 * rows up, then refresh and compare three things: the requests sent, the rows stored and the
 * values the model shows. The fake transport answers from fields the tests set and records paths
 * in order. Time comes from the harness clock, so row ages are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/prices/PricesClientError.h"
#include "features/watchlist/GEWatchlistModel.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "records/prices/PriceSeriesText.h"
#include "support/RecordBuilders.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// The prices service: latest quotes for the listed ids, a one-point series
// for every id, failures on demand; keeps the asked paths in order.
class WatchlistPricesTransport final : public HTTPTransport {
public:
    // Answers both kinds of request the model makes. The lock covers the recorded paths, which
    // requestPaths reads under the same mutex.
    HTTPTransportResponse send(const HTTPRequest& request) override {
        std::lock_guard lock(mutex);
        // Cuts everything up to and including the five characters of "/osrs", leaving paths such
        // as "/latest" that tests can compare directly.
        const auto path = request.url.substr(request.url.find("/osrs") + 5);
        paths.push_back(path);
        if (path.starts_with("/latest")) {
            if (latestStatus != 200) {
                return HTTPTransportResponse("", latestStatus, {});
            }
            std::string body = R"({"data":{)";
            bool first = true;
            // Low is always 10 under high and both times are null. The comma goes before every
            // entry but the first, so an empty quote list still gives valid JSON.
            for (const auto& [id, high] : quotes) {
                body += (first ? "" : ",") + std::string("\"") + std::to_string(id) + R"(":{"high":)" +
                        std::to_string(high) + R"(,"highTime":null,"low":)" + std::to_string(high - 10) +
                        R"(,"lowTime":null})";
                first = false;
            }
            return HTTPTransportResponse(body + "}}", 200, {});
        }
        // Whatever is not a latest request is treated as a series request and must carry "&id="
        // followed by a number.
        const auto id = std::stoll(path.substr(path.find("&id=") + 4));
        if (failingSeries.contains(id)) {
            return HTTPTransportResponse("", 404, {});
        }
        // The point's average high price is the item id itself, so a test can tell that a stored
        // series belongs to the right item.
        return HTTPTransportResponse(R"({"data":[{"timestamp":1700000000,"avgHighPrice":)" + std::to_string(id) + "}]}",
                                     200, {});
    }

    std::mutex mutex;
    std::map<std::int64_t, std::int64_t> quotes;
    std::set<std::int64_t> failingSeries;
    int latestStatus = 200;
    std::vector<std::string> paths;
};

// Makes any wait between retries return at once, so failing requests do not slow the tests.
class WatchlistNoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

WatchlistItem watchedItem(const std::string& profileID, std::int64_t itemID, Instant addedAt,
                          std::optional<WatchlistAlertDirection> direction = std::nullopt,
                          std::optional<std::int64_t> price = std::nullopt) {
    return WatchlistItem{
        .profileID = profileID, .itemID = itemID, .alertDirection = direction, .alertPrice = price, .addedAt = addedAt};
}

std::string seriesPath(std::int64_t id) { return "/timeseries?timestep=1h&id=" + std::to_string(id); }

class GEWatchlistModelTest : public ::testing::Test {
protected:
    GEWatchlistModelTest() { store->createProfile(testing::makeProfile("p1", true)); }

    // Items added oldest first, so the list reads them in reverse.
    void watch(std::vector<std::int64_t> ids) {
        // Each item is added one second after the previous one, which gives the list a definite
        // order. Passing 30, 20, 10 makes the model read 10, 20, 30.
        auto at = harness.clock->now() - 1h;
        for (const auto id : ids) {
            store->addWatchlistItem(watchedItem("p1", id, at));
            at += 1s;
        }
        load();
    }
    // Age is counted back from the harness clock. Seeding the same id again replaces the values,
    // which tests use to change the cache behind the model.
    void seedPrice(std::int64_t id, std::int64_t high, std::chrono::seconds age,
                   std::optional<std::string> series = std::nullopt) {
        CachedPrice price;
        price.itemID = id;
        price.high = high;
        price.fetchedAt = harness.clock->now() - age;
        price.timeseriesJSON = std::move(series);
        store->upsertPriceCache({price});
    }
    void load(std::optional<std::string> profile = "p1") { harness.run(model.load(store, std::move(profile))); }
    std::optional<ServiceReachability> refresh(bool force) {
        std::optional<ServiceReachability> result;
        // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps its
        // parameters in its own frame, but captures would stay in the closure and depend on its
        // lifetime.
        harness.run([](GEWatchlistModel& m, std::shared_ptr<PlayerDatabase> db, bool force,
                       std::optional<ServiceReachability>& out) -> Task<void> {
            auto task = m.refresh(db, std::string("p1"), force);
            out = co_await task;
        }(model, store, force, result));
        return result;
    }
    std::vector<std::string> requestPaths() {
        std::lock_guard lock(transport->mutex);
        return transport->paths;
    }

    // Order matters here: the store uses the harness folder and clock, the client uses the
    // transport, and the model uses the harness and client. Members are built from top to bottom
    // and destroyed in reverse, so the model goes first.
    testing::SubModelHarness harness;
    std::shared_ptr<SQLitePlayerDatabase> store = std::make_shared<SQLitePlayerDatabase>(
        harness.folder.path() / "watch.db", harness.folder.path() / "Backups", harness.clock->now());
    std::shared_ptr<WatchlistPricesTransport> transport = std::make_shared<WatchlistPricesTransport>();
    PricesClient client{"1.0", transport, std::make_shared<WatchlistNoSleep>(), "https://prices.test/api/v1/osrs",
                        harness.clock};
    GEWatchlistModel model{harness.main, harness.worker, harness.clock, client};
};

TEST_F(GEWatchlistModelTest, AnEmptyWatchlistAsksNothingAndClearsTheAlerts) {
    // A leftover alert is planted so that its removal can be seen. Even a forced refresh sends no
    // request when nothing is watched, and it reports no reachability.
    model.watchlistAlerts.set({WatchlistAlert{1, "x", WatchlistAlertDirection::above, 1, 1}});
    EXPECT_EQ(refresh(true), std::nullopt);
    EXPECT_TRUE(requestPaths().empty());
    EXPECT_TRUE(model.watchlistAlerts().empty());
    EXPECT_FALSE(model.isRefreshingWatchlist());
}

TEST_F(GEWatchlistModelTest, TheOldestRowDecidesWhetherAnUnforcedRefreshFetches) {
    struct AgeCase {
        std::chrono::seconds first;
        std::chrono::seconds second;
        bool fetches;
    };
    // Rows count as stale from exactly 900 seconds, and one stale row is enough. 100 and 300 stay
    // cached, 100 and 900 fetch, and 899 is still fresh.
    for (const auto& c : {AgeCase{100s, 2000s, true}, AgeCase{100s, 300s, false}, AgeCase{100s, 900s, true},
                          AgeCase{899s, 10s, false}}) {
        seedPrice(1, 10, c.first);
        seedPrice(2, 20, c.second);
        watch({1, 2});
        // Drops requests from earlier rounds, so the check below sees this case alone.
        transport->paths.clear();
        const auto result = refresh(false);
        EXPECT_EQ(!requestPaths().empty(), c.fetches) << c.first.count() << "/" << c.second.count();
        // A result is returned only when the service was asked; a refresh served from the cache
        // says nothing about reachability.
        EXPECT_EQ(result.has_value(), c.fetches);
        if (!c.fetches) {
            EXPECT_EQ(model.watchlistPrices().at(2).high, 20);
        }
    }
    // A watched item without a row fetches too.
    store->addWatchlistItem(watchedItem("p1", 3, harness.clock->now()));
    // Both priced rows are made fresh, so the missing row for item 3 is the only reason left to
    // fetch.
    seedPrice(1, 10, 1s);
    seedPrice(2, 20, 1s);
    load();
    transport->paths.clear();
    refresh(false);
    EXPECT_FALSE(requestPaths().empty());
}

TEST_F(GEWatchlistModelTest, AForcedRefreshAsksLatestOnceThenEachSeriesInWatchlistOrder) {
    // Item 30 is left without a quote on purpose, to show what happens to a watched item the
    // service does not list.
    transport->quotes = {{10, 1000}, {20, 2000}};
    watch({30, 20, 10});  // read back 10, 20, 30
    ASSERT_EQ(model.watchlistItems().size(), 3u);
    const auto result = refresh(true);
    const std::vector<std::string> expected = {"/latest", seriesPath(10), seriesPath(20), seriesPath(30)};
    EXPECT_EQ(requestPaths(), expected);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceReachabilityStatus::reachable);
    EXPECT_EQ(result->checkedAt, harness.clock->now());
    EXPECT_EQ(result->detail, "Latest prices fetched");
    // 30 had no quote: its series was asked for but nothing is stored or shown.
    EXPECT_EQ(model.watchlistPrices().size(), 2u);
    EXPECT_FALSE(model.watchlistPrices().contains(30));
    EXPECT_EQ(store->fetchPriceCache({30}).size(), 0u);
    const auto stored = store->fetchPriceCache({10, 20});
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(20).high, 2000);
    // The single point carries 20, the item's own id, so the series was not mixed up with that of
    // item 10.
    ASSERT_EQ(stored.at(20).timeseriesPoints().size(), 1u);
    EXPECT_EQ(stored.at(20).timeseriesPoints()[0].avgHighPrice, 20);
    EXPECT_EQ(model.watchlistIssue(), std::nullopt);
}

TEST_F(GEWatchlistModelTest, AFailedSeriesKeepsThatItemsSeriesAndStoresTheLatestPrices) {
    const std::string oldSeries = R"([{"timestamp":1.5}])";
    // The old series has a recognisable timestamp, so the test can tell it was kept and not
    // replaced by an empty or new one.
    seedPrice(20, 5, 2000s, oldSeries);
    transport->quotes = {{10, 1000}, {20, 2000}, {30, 3000}};
    transport->failingSeries = {20};
    watch({30, 20, 10});
    const auto result = refresh(true);
    ASSERT_TRUE(result);
    // One failed series does not make the service unreachable, because the latest prices did
    // arrive. The failure shows up only as the model's issue text.
    EXPECT_EQ(result->status, ServiceReachabilityStatus::reachable);
    const std::string failure = PricesClientError::unexpectedHTTPStatus(404).what();
    EXPECT_EQ(model.watchlistIssue(), failure);
    const auto stored = store->fetchPriceCache({10, 20, 30});
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.at(20).high, 2000);
    EXPECT_EQ(stored.at(20).timeseriesJSON, oldSeries);
    EXPECT_EQ(model.watchlistPrices().at(20).timeseriesJSON, oldSeries);
    // Item 30 comes after the failing item 20, so its stored series proves that the loop carries
    // on after an error.
    EXPECT_EQ(stored.at(30).timeseriesPoints().size(), 1u);
    EXPECT_FALSE(model.isRefreshingWatchlist());

    // The next clean refresh clears the problem.
    transport->failingSeries.clear();
    refresh(true);
    EXPECT_EQ(model.watchlistIssue(), std::nullopt);
}

TEST_F(GEWatchlistModelTest, AFailedLatestRequestStoresNothingAndRereadsTheCache) {
    // At 5000 seconds the row is well past the limit, and item 20 has no row, so the unforced
    // refresh below does go to the service.
    seedPrice(10, 7, 5000s);
    watch({10, 20});
    seedPrice(10, 8, 5000s);  // changed behind the model: the re-read shows it
    transport->latestStatus = 404;
    const auto result = refresh(false);
    const std::string failure = PricesClientError::unexpectedHTTPStatus(404).what();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceReachabilityStatus::unreachable);
    EXPECT_EQ(result->detail, failure);
    EXPECT_EQ(result->checkedAt, harness.clock->now());
    EXPECT_EQ(model.watchlistIssue(), failure);
    // A single path means that the 404 was not retried and that no series was requested after it.
    EXPECT_EQ(requestPaths(), std::vector<std::string>{"/latest"});
    EXPECT_EQ(model.watchlistPrices().at(10).high, 8);
    // The row keeps its old fetch time. A failed refresh must not make old prices look fresh, or
    // the next unforced refresh would skip the service.
    EXPECT_EQ(store->fetchPriceCache({10}).at(10).fetchedAt, harness.clock->now() - 5000s);
}

TEST_F(GEWatchlistModelTest, ARefreshDuringAnotherReturnsAtOnce) {
    watch({10});
    // Sets the flag by hand to imitate a refresh that is still under way.
    model.isRefreshingWatchlist.set(true);
    EXPECT_EQ(refresh(true), std::nullopt);
    EXPECT_TRUE(requestPaths().empty());
    // The early return must leave the flag alone, since it belongs to the refresh already running.
    EXPECT_TRUE(model.isRefreshingWatchlist());
}

TEST_F(GEWatchlistModelTest, AnAlertIsHandedOverOncePerIdForTheLifeOfTheModel) {
    store->addWatchlistItem(watchedItem("p1", 10, harness.clock->now(), WatchlistAlertDirection::above, 100));
    seedPrice(10, 150, 1s);
    load();
    std::vector<std::string> handed;
    // Collects the ids passed to the callback. The model's alert list shows what fires now, while
    // the callback receives only ids it has not been given before.
    const auto recompute = [&] {
        model.recomputeAlerts({{10, "Iron bar"}}, [&](const WatchlistAlert& a) { handed.push_back(a.id()); });
    };
    recompute();
    recompute();
    EXPECT_EQ(handed, std::vector<std::string>{"10-above-100"});
    // 50 is under the threshold of 100, so the alert leaves the list, but its id stays remembered.
    // When the price returns to 150 the alert fires again without being handed over.
    seedPrice(10, 50, 1s);  // stops firing
    load();
    recompute();
    EXPECT_TRUE(model.watchlistAlerts().empty());
    seedPrice(10, 150, 1s);  // fires again with the same threshold
    load();
    recompute();
    EXPECT_EQ(handed.size(), 1u);
    // A new threshold makes a new id, and 150 also meets 120, so this alert is handed over.
    store->updateWatchlistAlert("p1", 10, WatchlistAlertDirection::above, 120);
    load();
    recompute();
    EXPECT_EQ(handed, (std::vector<std::string>{"10-above-100", "10-above-120"}));

    // Another profile's alert with a handed-over id is not handed over again.
    store->createProfile(testing::makeProfile("p2", false));
    store->addWatchlistItem(watchedItem("p2", 10, harness.clock->now(), WatchlistAlertDirection::above, 100));
    // Alert ids do not contain the profile, so p2's alert is also 10-above-100 and counts as
    // already handed over.
    load("p2");
    recompute();
    EXPECT_EQ(handed.size(), 2u);
}

TEST_F(GEWatchlistModelTest, LoadWithoutAProfileEmptiesAndKeepsTheIssueAndOnlyChangesAnnounce) {
    seedPrice(10, 150, 1s);
    watch({10});
    int changes = 0;
    auto items = model.watchlistItems.observe([&](const auto&) { ++changes; });
    auto prices = model.watchlistPrices.observe([&](const auto&) { ++changes; });
    // Loading the same rows a second time must not notify observers, so views are not redrawn for
    // nothing.
    load();
    EXPECT_EQ(changes, 0);
    model.watchlistIssue.set("earlier");
    // Without a profile the items and prices are emptied, but the issue text stays.
    load(std::nullopt);
    EXPECT_TRUE(model.watchlistItems().empty());
    EXPECT_TRUE(model.watchlistPrices().empty());
    EXPECT_EQ(model.watchlistIssue(), "earlier");
}

TEST_F(GEWatchlistModelTest, RemovingAnItemReloadsTheRest) {
    seedPrice(10, 150, 1s);
    seedPrice(20, 250, 1s);
    watch({10, 20});
    harness.run(model.removeItem(10, store, std::string("p1")));
    ASSERT_EQ(model.watchlistItems().size(), 1u);
    EXPECT_EQ(model.watchlistItems()[0].itemID, 20);
    // The shown prices follow the remaining items, so the entry for item 10 goes along with it.
    EXPECT_EQ(model.watchlistPrices().size(), 1u);
}

}  // namespace
}  // namespace orvane
