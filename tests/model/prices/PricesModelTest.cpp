/*
 * Tests how PricesModel chooses between cached price rows and a request, over a temporary store
 * and a transport with scripted answers. The harness plants rows with a chosen fetch time and runs
 * a lookup coroutine to its end. The tests follow a lookup through the cleaning of the ids, the
 * age check and the request, and then to either refreshed rows or a fallback on old ones. They
 * also check the reachability that the model publishes after a fetch.
 */
#include "model/prices/PricesModel.h"

#include <gtest/gtest.h>

#include "features/prices/PricesClientError.h"
#include "support/SubModelHarness.h"

namespace orvane::pricesmodeltest {
namespace {

using namespace std::chrono_literals;
using testing::NoSleep;
using testing::ScriptedHiscoresTransport;

// The model's prices over a temp store, with the client's answers scripted.
struct PricesModelHarness : testing::SubModelHarness {
    // The client shares the harness's clock, so ages and fetch times can be compared exactly. The
    // callback only counts, which lets a test check how many reachability changes a lookup
    // reports.
    PricesModelHarness()
        : prices(context,
                 PricesClient("1.0", transport, std::make_shared<NoSleep>(), "https://prices.test/api/v1/osrs", clock),
                 [this] { ++reachabilityChanges; }) {}

    // Runs one lookup to its end and returns what it produced. It catches nothing, so the test
    // that expects an error runs a coroutine of its own.
    PricesLookup lookup(std::vector<std::int64_t> ids, bool force = false) {
        PricesLookup result;
        run([](PricesModel& model, std::vector<std::int64_t> asked, bool forced, PricesLookup& out) -> Task<void> {
            auto lookup = model.pricesForItems(std::move(asked), forced);
            out = co_await lookup;
        }(prices, std::move(ids), force, result));
        return result;
    }

    // The high price is fixed at 100, so a test can tell a cached row from a fetched one by its
    // value.
    void cache(std::int64_t id, Instant at, std::optional<std::string> series = std::nullopt) {
        store->upsertPriceCache({CachedPrice{id, 100, 90, std::nullopt, std::nullopt, at, std::move(series)}});
    }

    // Takes the inside of the data object, keyed by item id, and adds the outer braces itself.
    static HTTPTransportResponse answer(const std::string& data) {
        return HTTPTransportResponse(R"({"data":{)" + data + "}}", 200, {});
    }

    // Has to stay above prices, whose constructor hands it to the client.
    std::shared_ptr<ScriptedHiscoresTransport> transport = std::make_shared<ScriptedHiscoresTransport>();
    int reachabilityChanges = 0;
    PricesModel prices;
};

TEST(PricesModel, AsksOnceForTheCleanedIDs) {
    PricesModelHarness harness;
    // Ids of zero or less are dropped. Nothing is left to ask for, so no request is made and the
    // reachability stays unknown.
    EXPECT_TRUE(harness.lookup({0, -1}).prices.empty());
    EXPECT_EQ(harness.transport->requestCount(), 0u);
    EXPECT_EQ(harness.prices.lastReachability(), ServiceReachability::unknown());

    // The answer also holds item 7, which nobody asked for and which must be neither returned nor
    // cached.
    harness.transport->script(PricesModelHarness::answer(R"("3":{"high":30,"low":29},"5":{"high":50},"7":{"high":1})"));
    // The repeated 5 is dropped, which leaves two ids and one request.
    const auto result = harness.lookup({5, 3, 5});
    ASSERT_EQ(harness.transport->requestCount(), 1u);
    // For two ids the request names none of them and picks from the full answer; a single id is
    // put into the query, as in StoredSeriesSurvivesARefresh.
    EXPECT_EQ(harness.transport->requests()[0].url, "https://prices.test/api/v1/osrs/latest");
    ASSERT_EQ(result.prices.size(), 2u);
    EXPECT_EQ(result.prices.at(3).high, 30);
    EXPECT_EQ(result.prices.at(5).low, std::nullopt);
    EXPECT_EQ(result.prices.at(5).fetchedAt, harness.clock->now());
    EXPECT_EQ(result.fallbackReason, std::nullopt);
    EXPECT_EQ(harness.store->fetchPriceCache({7}).size(), 0u);
    EXPECT_EQ(harness.prices.lastReachability(),
              (ServiceReachability{ServiceReachabilityStatus::reachable, harness.clock->now(),
                                   "Gear planner prices fetched"}));
    EXPECT_EQ(harness.reachabilityChanges, 1);
}

TEST(PricesModel, FreshnessOfEveryAskedItem) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::chrono::seconds>> ages;  // of items 1, 2, …; none: no row
        bool force;
        bool requests;
    };
    // A single asked item that is missing or at least 900 s old causes a request, so 899 s is
    // still fresh and 900 s is not. Force asks whatever the ages are. A row from the future has a
    // negative age and counts as fresh.
    const Case cases[] = {
        {"all 899 s old", {899s, 899s}, false, false},
        {"the oldest at 900 s", {10s, 900s}, false, true},
        {"one asked item without a row", {10s, std::nullopt}, false, true},
        {"forced right after a fetch", {0s, 0s}, true, true},
        {"a row from the future", {-3600s, 5s}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PricesModelHarness harness;
        std::vector<std::int64_t> ids;
        for (std::size_t i = 0; i < c.ages.size(); ++i) {
            const auto id = static_cast<std::int64_t>(i + 1);
            ids.push_back(id);
            if (c.ages[i]) {
                // A negative age moves the fetch time ahead of the clock: -3600 s gives a row
                // dated one hour from now.
                harness.cache(id, harness.clock->now() - *c.ages[i]);
            }
        }
        // Scripted in every case, so that an unwanted request shows in the count and not as a
        // failed fetch.
        harness.transport->script(PricesModelHarness::answer(R"("1":{"high":1},"2":{"high":2})"));
        const auto result = harness.lookup(ids, c.force);
        EXPECT_EQ(harness.transport->requestCount(), c.requests ? 1u : 0u);
        // Both prices come back whether they were cached or fetched.
        EXPECT_EQ(result.prices.size(), 2u);
    }
}

TEST(PricesModel, FailedFetchFallsBackToCachedRows) {
    PricesModelHarness harness;
    // Two hours is past the 900 s limit, so the lookup tries a fetch before it uses this row.
    harness.cache(4151, harness.clock->now() - 2h, R"([{"timestamp":1}])");
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    // Item 11802 has no cached row, so the fallback returns 4151 alone, together with the reason
    // for the failure.
    const auto result = harness.lookup({4151, 11802});
    ASSERT_EQ(result.prices.size(), 1u);
    EXPECT_EQ(result.prices.at(4151).high, 100);
    EXPECT_EQ(result.fallbackReason, "Prices returned an unexpected response (HTTP 404).");
    EXPECT_EQ(harness.prices.lastReachability(),
              (ServiceReachability{ServiceReachabilityStatus::unreachable, harness.clock->now(),
                                   "Prices returned an unexpected response (HTTP 404)."}));

    // With no cached row there is nothing to fall back on, so the client's error reaches the
    // caller. The service is still marked unreachable.
    PricesModelHarness empty;
    empty.transport->script(HTTPTransportResponse("", 404, {}));
    std::optional<PricesClientError> thrown;
    empty.run([](PricesModel& model, std::optional<PricesClientError>& out) -> Task<void> {
        std::vector<std::int64_t> ids;
        ids.push_back(4151);
        try {
            auto lookup = model.pricesForItems(std::move(ids), false);
            co_await lookup;
        } catch (const PricesClientError& error) {
            out = error;
        }
    }(empty.prices, thrown));
    EXPECT_EQ(thrown, PricesClientError::unexpectedHTTPStatus(404));
    EXPECT_EQ(empty.prices.lastReachability().status, ServiceReachabilityStatus::unreachable);
}

TEST(PricesModel, StoredSeriesSurvivesARefresh) {
    PricesModelHarness harness;
    const std::string series = R"([{"timestamp":725760000,"avgHighPrice":5}])";
    // One hour is past the 900 s limit, so the lookup has to refresh this row.
    harness.cache(4151, harness.clock->now() - 1h, series);
    harness.transport->script(PricesModelHarness::answer(R"("4151":{"high":2000,"low":1900,"highTime":1700000000})"));
    const auto result = harness.lookup({4151});
    ASSERT_EQ(harness.transport->requestCount(), 1u);
    EXPECT_EQ(harness.transport->requests()[0].url, "https://prices.test/api/v1/osrs/latest?id=4151");
    const auto& row = result.prices.at(4151);
    EXPECT_EQ(row.high, 2000);
    EXPECT_EQ(row.highTime, Instant{std::chrono::seconds{1700000000}});
    // The answer carries no series, so the refresh must take the stored one over and not blank it.
    EXPECT_EQ(row.timeseriesJSON, series);
}

}  // namespace
}  // namespace orvane::pricesmodeltest
