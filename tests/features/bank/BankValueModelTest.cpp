/*
 * Runs bank snapshot events through the model with a real store, a canned price service and a
 * hand-set clock. An event is parsed, valued from cached prices, with a fetch when the cache
 * doesn't suffice, stored, and then shown as history if it belongs to the displayed profile. Each
 * outcome is visible in three places: the process result, the model's observable state and the
 * stored snapshots. Most tests seed the price cache first, because its contents decide whether a
 * request goes out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/bank/BankValueModel.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "support/RecordBuilders.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Gives the same reply to each request and keeps the requests, so tests can count them. Body and
// status may be changed between captures; the defaults are a successful reply that quotes no
// items.
class BankPricesTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest& request) override {
        requests.push_back(request);
        return HTTPTransportResponse(body, status, {});
    }
    std::string body = R"({"data":{}})";
    int status = 200;
    std::vector<HTTPRequest> requests;
};

// Returns at once, so waits between retries cost the tests no time.
class BankNoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// The real store, whose bank insert can be made to fail.
class BankFaultyStore final : public SQLitePlayerDatabase {
public:
    BankFaultyStore(const std::filesystem::path& folder, Instant now)
        : SQLitePlayerDatabase(folder / "player.db", folder / "Backups", now) {}
    void insertBankSnapshot(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) override {
        if (failInsert) {
            throw std::runtime_error("database is locked");
        }
        SQLitePlayerDatabase::insertBankSnapshot(snapshot, lines);
    }
    // Read at each insert, so a test can switch failure on after the profiles and prices have been
    // written normally.
    bool failInsert = false;
};

// The harness comes first because the store, client and model below are built from its folder,
// clock and executors. Both profiles exist before any event arrives; p1 is the active one.
class BankValueModelTest : public ::testing::Test {
protected:
    BankValueModelTest() {
        store->createProfile(testing::makeProfile("p1", true));
        store->createProfile(testing::makeProfile("p2", false));
    }

    // The items argument is pasted into the JSON unquoted, so it must be JSON text itself; "null"
    // yields a payload the parser rejects. The external id is what stored snapshots report as
    // their event id, without the "e-" prefix. Passing the same one again makes a repeat.
    RawPlayerEvent bankEvent(const std::string& externalID, const std::string& items,
                             std::optional<std::string> profileID = "p1") {
        RawPlayerEvent event;
        event.id = "e-" + externalID;
        event.profileID = std::move(profileID);
        event.source = PlayerEventSource::runeLiteConnect;
        event.externalID = externalID;
        event.receivedAt = harness.clock->now();
        event.type = "BANK_SNAPSHOT";
        event.payloadJSON = R"({"type":"BANK_SNAPSHOT","data":{"items":)" + items + "}}";
        return event;
    }

    // Age counts back from the harness clock, so advancing that clock later makes the price older.
    // Only the high price is filled in.
    void seedPrice(std::int64_t id, std::int64_t high, std::chrono::seconds age) {
        CachedPrice price;
        price.itemID = id;
        price.high = high;
        price.fetchedAt = harness.clock->now() - age;
        store->upsertPriceCache({price});
    }

    // Runs one event to its end and hands back the result. The second argument is the profile on
    // display, which may differ from the event's own.
    BankSnapshotProcessResult process(RawPlayerEvent event, std::optional<std::string> shown = "p1") {
        BankSnapshotProcessResult result;
        // The lambda captures nothing and takes all it needs as parameters: those passed by value
        // live in the coroutine's frame, whereas captures would live in the lambda object and
        // depend on its lifetime. The result goes out through a reference because the task itself
        // returns nothing.
        harness.run([](BankValueModel& model, RawPlayerEvent event, std::shared_ptr<PlayerDatabase> database,
                       std::optional<std::string> shown, BankSnapshotProcessResult& out) -> Task<void> {
            auto task = model.processSnapshotEvent(std::move(event), database, nullptr, std::move(shown));
            out = co_await task;
        }(model, std::move(event), store, std::move(shown), result));
        return result;
    }

    testing::SubModelHarness harness;
    std::shared_ptr<BankFaultyStore> store =
        std::make_shared<BankFaultyStore>(harness.folder.path() / "bank", harness.clock->now());
    std::shared_ptr<BankPricesTransport> transport = std::make_shared<BankPricesTransport>();
    PricesClient client{"1.0", transport, std::make_shared<BankNoSleep>(), "https://prices.test/api/v1/osrs",
                        harness.clock};
    BankValueModel model{harness.main, harness.worker, harness.clock, client, "Europe/Berlin"};
};

TEST_F(BankValueModelTest, FreshCacheServesAndARepeatOnlyReloads) {
    seedPrice(995, 1, 600s);
    seedPrice(4151, 1'500'000, 600s);
    // Item 4151 is listed twice and is merged to a quantity of 3. The total is 3 times 1,500,000
    // plus 1,000 coins, 4,501,000, and the item count is 2 distinct ids.
    const auto event =
        bankEvent("b1", R"([{"id":995,"quantity":1000},{"id":4151,"quantity":1},{"id":4151,"quantity":2}])");

    EXPECT_EQ(process(event), (BankSnapshotProcessResult{true, std::nullopt}));
    // Prices ten minutes old are used as they are, without a request; the result then carries no
    // reachability, since the service was never tried.
    EXPECT_TRUE(transport->requests.empty());
    ASSERT_EQ(model.bankSnapshots().size(), 1u);
    EXPECT_EQ(model.bankSnapshots()[0].totalGP, 4'501'000);
    EXPECT_EQ(model.bankSnapshots()[0].itemCount, 2);
    const std::vector<BankPricedLine> lines = {{4151, 3, 1'500'000, 4'500'000}, {995, 1000, 1, 1000}};
    EXPECT_EQ(model.bankHoldingLines(), lines);
    EXPECT_FALSE(model.isProcessingBankSnapshot());

    // The repeat reloads the same history: nothing on show changes, so no one is told.
    int changes = 0;
    auto history = model.bankSnapshots.observe([&changes](const auto&) { ++changes; });
    auto holdings = model.bankHoldingLines.observe([&changes](const auto&) { ++changes; });
    auto issue = model.bankIssue.observe([&changes](const auto&) { ++changes; });
    EXPECT_EQ(process(event), BankSnapshotProcessResult::noop());
    EXPECT_EQ(store->fetchBankSnapshots("p1", std::nullopt, 100).size(), 1u);
    EXPECT_EQ(changes, 0);
}

// A single item without a price triggers one request, and its reply covers both items. The total
// is 10 coins at 1 plus 1,400,000, the high quote rather than the low one.
TEST_F(BankValueModelTest, OneUnpricedIdAsksOnceForAll) {
    seedPrice(995, 1, 60s);
    transport->body = R"({"data":{"995":{"high":1,"highTime":null,"low":1,"lowTime":null},)"
                      R"("4151":{"high":1400000,"highTime":null,"low":1300000,"lowTime":null}}})";
    const auto result = process(bankEvent("b1", R"([{"id":995,"quantity":10},{"id":4151,"quantity":1}])"));
    ASSERT_EQ(transport->requests.size(), 1u);
    ASSERT_TRUE(result.reachability);
    EXPECT_EQ(result.reachability->status, ServiceReachabilityStatus::reachable);
    EXPECT_EQ(result.reachability->detail, "Bank prices fetched");
    ASSERT_EQ(model.bankSnapshots().size(), 1u);
    EXPECT_EQ(model.bankSnapshots()[0].totalGP, 1'400'010);
    EXPECT_EQ(model.bankSnapshots()[0].unpricedItemCount, 0);
}

TEST_F(BankValueModelTest, PricesFailureKeepsTheCaptureValuedFromTheCacheAndMarksTheServiceUnreachable) {
    // Only 11840 has a cached price, and an hour-old one. When the request fails, it still gives 2
    // times 20,000, while 4151 remains unpriced.
    seedPrice(11840, 20'000, 3'600s);
    transport->status = 404;
    const auto result = process(bankEvent("b1", R"([{"id":4151,"quantity":1},{"id":11840,"quantity":2}])"));
    EXPECT_TRUE(result.didFinish);
    ASSERT_TRUE(result.reachability);
    EXPECT_EQ(result.reachability->status, ServiceReachabilityStatus::unreachable);
    ASSERT_TRUE(model.bankIssue());
    ASSERT_TRUE(result.reachability->detail);
    // The issue may say more than the service's detail, so only its beginning is compared.
    EXPECT_TRUE(model.bankIssue()->starts_with(*result.reachability->detail)) << *model.bankIssue();
    EXPECT_FALSE(model.isProcessingBankSnapshot());
    // Kept, with the hour-old price the cache holds, and partial.
    const auto stored = store->fetchBankSnapshots("p1", std::nullopt, 100);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].totalGP, 40'000);
    EXPECT_EQ(stored[0].unpricedItemCount, 1);
    ASSERT_EQ(model.bankSnapshots().size(), 1u);

    // A history reload after the failed fetch (the store-change one) reads
    // fine, yet says nothing of the prices: the failure stays shown.
    const auto failure = model.bankIssue();
    harness.run(model.loadSnapshots(BankHistoryWindow::days90, store, std::string("p1"), nullptr));
    EXPECT_EQ(model.bankIssue(), failure);

    // The next capture's successful fetch prices the earlier one's open line too.
    transport->status = 200;
    transport->body = R"({"data":{"4151":{"high":1500000,"highTime":null,"low":1400000,"lowTime":null}}})";
    process(bankEvent("b2", R"([{"id":4151,"quantity":2}])"));
    const auto after = store->fetchBankSnapshots("p1", std::nullopt, 100);
    ASSERT_EQ(after.size(), 2u);
    // The clock isn't advanced between the two captures, so the earlier one is looked up by its
    // event id rather than by position.
    const auto first = std::find_if(after.begin(), after.end(), [](const auto& s) { return s.eventID == "b1"; });
    ASSERT_NE(first, after.end());
    // The new quote adds 1,500,000 to the 40,000 already stored. The first capture is thus
    // completed in place, and the success also clears the issue kept until now.
    EXPECT_EQ(first->totalGP, 1'540'000);
    EXPECT_EQ(first->unpricedItemCount, 0);
    EXPECT_EQ(model.bankIssue(), std::nullopt);
}

TEST_F(BankValueModelTest, CashAndItemsNobodyQuotesNeverMakeACaptureAsk) {
    struct Case {
        const char* name;
        const char* items;
        std::int64_t total;
        std::int64_t unpriced;
    };
    // The fresh price matters to the second case only; coins and tokens are valued without any
    // cache row.
    seedPrice(4151, 1'500'000, 60s);
    // 6570 (a fire cape) is untradeable: the cache never holds a row for it.
    const Case cases[] = {
        {"coins and platinum tokens", R"([{"id":995,"quantity":12345},{"id":13204,"quantity":3}])", 15'345, 0},
        {"an untradeable beside a fresh price", R"([{"id":4151,"quantity":1},{"id":6570,"quantity":1}])", 1'500'000, 1},
    };
    int event = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each capture a later time than the one before, so the newest is at index 0 when
        // its totals are read.
        harness.clock->advance(std::chrono::minutes(1));
        const auto result = process(bankEvent("cash-" + std::to_string(++event), c.items));
        EXPECT_EQ(result, (BankSnapshotProcessResult{true, std::nullopt}));
        ASSERT_FALSE(model.bankSnapshots().empty());
        EXPECT_EQ(model.bankSnapshots()[0].totalGP, c.total);
        EXPECT_EQ(model.bankSnapshots()[0].unpricedItemCount, c.unpriced);
    }
    // Checked once after the loop, as the transport keeps the requests of all cases.
    EXPECT_TRUE(transport->requests.empty());
}

// The price is fresh, so the only thing that can go wrong is the insert. The error text becomes
// the issue and the service isn't blamed for it. The event still ends as finished and the
// processing flag is released, so later captures aren't blocked by it.
TEST_F(BankValueModelTest, StoreFailureLeavesTheReachabilityAlone) {
    seedPrice(4151, 5, 60s);
    store->failInsert = true;
    const auto result = process(bankEvent("b1", R"([{"id":4151,"quantity":1}])"));
    EXPECT_EQ(result, (BankSnapshotProcessResult{true, std::nullopt}));
    EXPECT_EQ(model.bankIssue(), std::optional<std::string>("database is locked"));
    EXPECT_FALSE(model.isProcessingBankSnapshot());
}

TEST_F(BankValueModelTest, UnreadableWaitingAndOtherProfileEvents) {
    // Neither an unreadable payload nor a missing profile counts as finished processing: both
    // return the no-op result and leave only an explanation in the issue.
    EXPECT_EQ(process(bankEvent("b0", "null")), BankSnapshotProcessResult::noop());
    EXPECT_EQ(model.bankIssue(), std::optional<std::string>("Bank snapshot payload could not be parsed."));
    EXPECT_EQ(process(bankEvent("b1", "[]", std::nullopt)), BankSnapshotProcessResult::noop());
    EXPECT_EQ(model.bankIssue(), std::optional<std::string>("Bank snapshot waiting for a matching profile RSN."));

    // An empty bank is a real capture: stored without asking for prices.
    EXPECT_TRUE(process(bankEvent("b2", "[]")).didFinish);
    EXPECT_TRUE(transport->requests.empty());
    ASSERT_EQ(model.bankSnapshots().size(), 1u);

    // The event belongs to p2 while p1 is on display. It is priced and stored for p2, but the
    // model goes on showing p1's single capture.
    seedPrice(4151, 5, 60s);
    EXPECT_TRUE(process(bankEvent("b3", R"([{"id":4151,"quantity":1}])", "p2")).didFinish);
    EXPECT_EQ(store->fetchBankSnapshots("p2", std::nullopt, 100).size(), 1u);
    ASSERT_EQ(model.bankSnapshots().size(), 1u);
    EXPECT_EQ(model.bankSnapshots()[0].profileID, "p1");
    EXPECT_EQ(model.bankIssue(), std::nullopt);
}

// Comparison needs two captures. With one, both the compare lines and the delta are absent rather
// than zero or empty.
TEST_F(BankValueModelTest, HistoryGivesCompareLinesAndDelta) {
    seedPrice(4151, 1000, 60s);
    process(bankEvent("b1", R"([{"id":4151,"quantity":1}])"));
    EXPECT_EQ(model.bankCompareLines(), std::nullopt);
    EXPECT_EQ(model.bankValueDelta(), std::nullopt);
    // Separates the two captures in time, so that b2 is the current one and b1 the previous.
    harness.clock->advance(60s);
    process(bankEvent("b2", R"([{"id":4151,"quantity":2}])"));
    ASSERT_EQ(model.bankSnapshots().size(), 2u);
    // One piece at 1,000 became two, so the total went from 1,000 to 2,000: up by 1,000, or 100
    // percent.
    EXPECT_EQ(model.bankValueDelta(), (BankSnapshotDelta{1000, 100.0}));
    ASSERT_TRUE(model.bankCompareLines());
    EXPECT_EQ(model.bankCompareLines()->front().quantity, 1);
    EXPECT_EQ(model.previousBankSnapshot()->eventID, "b1");

    // Loading without a profile empties the history and the compare lines, so nothing of the
    // former profile stays on show.
    harness.run(model.loadSnapshots(BankHistoryWindow::days90, store, std::nullopt, nullptr));
    EXPECT_TRUE(model.bankSnapshots().empty());
    EXPECT_EQ(model.bankCompareLines(), std::nullopt);
}

}  // namespace
}  // namespace orvane
