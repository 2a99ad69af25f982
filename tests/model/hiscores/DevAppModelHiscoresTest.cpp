/*
 * Drives the model's manual hiscores fetch from end to end, with a scripted transport and a clock
 * the tests move by hand. A fetch sets the name and account type and runs the model's task; the
 * tests then compare what the model publishes with the request count and with what the store reads
 * back. Clock, transport and store carry over from one fetch to the next within a test, so each
 * advance adds to the earlier ones and the order of steps matters.
 */
#include <gtest/gtest.h>

#include "features/hiscores/HiscoresClientError.h"
#include "kit/LocalizedFormatter.h"
#include "model/DevAppModel.h"
#include "storage/sqlite/Connection.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

class DevAppModelHiscores : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
    }
    // Leaving out the type sets the account type back to main, whatever an earlier fetch in the
    // test chose.
    void fetch(const std::string& name, AccountType type = AccountType::main) {
        model->rsn.set(name);
        model->accountType.set(type);
        harness.run(model->fetchHiscoresManually());
    }
    // Dereferences without a check, so it may be called only once bootstrap has opened the store.
    PlayerDatabase& store() { return *model->playerDatabase(); }

    // Declared before the model so that it is destroyed after it, as members go in reverse order.
    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelHiscores, ManualFetchesCreateProfilesAndRespectTheDebounceAndCooldown) {
    // The blanks and the line break are trimmed before the lookup, and the trimmed name is written
    // back to the model's field.
    fetch("  Alice \n");
    ASSERT_EQ(model->profiles().size(), 1u);
    const auto alice = model->profiles()[0];
    EXPECT_TRUE(alice.isActive);
    EXPECT_EQ(alice.rsn, "Alice");
    EXPECT_EQ(model->rsn(), "Alice");
    EXPECT_EQ(model->snapshots().size(), 1u);
    EXPECT_EQ(model->currentSnapshot(), model->snapshots()[0]);
    EXPECT_EQ(model->hiscores().fetchIssue(), std::nullopt);
    EXPECT_EQ(model->lastHiscoresReachability().detail, "Snapshot saved");
    EXPECT_FALSE(model->hiscores().isFetchingHiscores());

    // The debounce lasts 30 seconds from the first request, so 20 are left at second 10.
    harness.clock->advance(10s);
    fetch("Alice");
    EXPECT_EQ(model->hiscores().fetchIssue(), "Hiscores were just checked. Try again in 20 seconds.");
    EXPECT_EQ(harness.transport->requestCount(), 1u);

    // Second 31 is past the debounce of the first request but only 21 seconds after the refused
    // try, which shows that a refused try does not start the wait anew.
    harness.clock->advance(21s);
    harness.transport->script(HTTPTransportResponse("", 429, {{"Retry-After", "120"}}));
    fetch("Alice");
    EXPECT_EQ(harness.transport->requestCount(), 2u);
    EXPECT_EQ(model->lastHiscoresReachability().status, ServiceReachabilityStatus::unreachable);
    EXPECT_EQ(model->lastHiscoresReachability().detail, model->hiscores().fetchIssue());

    // Now at second 81. The debounce of the request at second 31 ended at 61, so the 70 seconds
    // come from its Retry-After: 31 + 120 - 81.
    harness.clock->advance(50s);
    fetch("Alice");
    EXPECT_EQ(model->hiscores().fetchIssue(), "Hiscores were just checked. Try again in 70 seconds.");
    EXPECT_EQ(harness.transport->requestCount(), 2u);

    harness.clock->advance(71s);
    // The name matches the stored profile regardless of case, so the snapshot joins that profile
    // and no second one appears.
    fetch("ALICE");
    EXPECT_EQ(harness.transport->requestCount(), 3u);
    EXPECT_EQ(model->hiscores().fetchIssue(), std::nullopt);
    EXPECT_EQ(store().fetchProfiles().size(), 1u);
    EXPECT_EQ(model->snapshots().size(), 2u);

    harness.clock->advance(31s);
    // The account type is part of a profile's identity: the same name as an ironman gets its own
    // profile, which becomes active with a snapshot list of its own.
    fetch("alice", AccountType::ironman);
    EXPECT_EQ(harness.transport->requestCount(), 4u);
    ASSERT_EQ(model->profiles().size(), 2u);
    EXPECT_NE(model->activeProfileID(), alice.id);
    EXPECT_EQ(model->snapshots().size(), 1u);
}

// The held list grows by the saved snapshot instead of being read again: it
// must stay what a full read gives, in order and to the stored precision,
// also when a later-dated snapshot came from elsewhere.
TEST_F(DevAppModelHiscores, EachFetchLeavesTheSnapshotListAsTheStoreReadsIt) {
    fetch("Alice");
    const auto id = *model->activeProfileID();
    HiscoresFetchResult elsewhere;
    elsewhere.payload.name = "Alice";
    elsewhere.payload.skills.push_back({"Overall", std::nullopt, 50, 101'000});
    elsewhere.rawJSON = "{}";
    elsewhere.endpoint = "https://example.invalid/imported";
    // Written straight to the store, so the model learns of it only through the reload below. The
    // fetches that follow cover under three minutes, so this one keeps the latest date although it
    // is not the last one saved.
    store().saveHiscoresSnapshot(id, elsewhere, harness.clock->now() + 24h);
    harness.run(model->reloadAfterImport());
    ASSERT_EQ(model->snapshots().size(), 2u);

    // Each step is longer than the 30-second debounce, so every fetch goes out. The parts finer
    // than a millisecond would make the held list differ from the stored one if the model kept a
    // more precise time than the store gives back.
    for (const std::chrono::microseconds step : {31s + 400us, 45s + 1700us, std::chrono::microseconds(90s)}) {
        harness.clock->set(harness.clock->now() + std::chrono::duration_cast<Instant::duration>(step));
        fetch("Alice");
        ASSERT_EQ(model->hiscores().fetchIssue(), std::nullopt);
        const auto stored = store().fetchHiscoreSnapshots(id);
        EXPECT_EQ(model->snapshots(), stored);
        ASSERT_TRUE(model->currentSnapshot());
        EXPECT_EQ(*model->currentSnapshot(), stored.front());
    }
    // The first fetch, the imported snapshot and the three fetches of the loop.
    EXPECT_EQ(model->snapshots().size(), 5u);
}

TEST_F(DevAppModelHiscores, TheNoticeCountsDownAndShowsWhenEachRetryWasTried) {
    const LocalizedFormatter formatter("en_US", "Etc/UTC");
    harness.transport->script(HTTPTransportResponse("", 429, {{"Retry-After", "18"}}));
    fetch("Alice");
    ASSERT_TRUE(model->hiscores().fetchNotice());
    // A copy, so it can be asked for its text at several times without moving the clock or being
    // replaced by a later fetch.
    const auto limited = *model->hiscores().fetchNotice();
    EXPECT_EQ(limited.attemptedAt, harness.clock->now());
    // The wait counts down as the clock moves, and says when it is over.
    EXPECT_EQ(limited.text(harness.clock->now(), formatter),
              "Jagex is limiting refreshes. Try again in 18 seconds. Last tried at 12:00:00\u202fPM.");
    EXPECT_EQ(limited.text(harness.clock->now() + 17s, formatter),
              "Jagex is limiting refreshes. Try again in 1 second. Last tried at 12:00:00\u202fPM.");
    EXPECT_EQ(limited.text(harness.clock->now() + 18s, formatter),
              "Jagex is limiting refreshes. You can try again now. Last tried at 12:00:00\u202fPM.");

    // A retry refused by the wait shows its own time and the wait left.
    harness.clock->advance(5s);
    // Two waits are running here: Retry-After has 13 seconds left and the debounce 25. The notice
    // gives the longer one.
    fetch("Alice");
    ASSERT_TRUE(model->hiscores().fetchNotice());
    EXPECT_EQ(model->hiscores().fetchNotice()->text(harness.clock->now(), formatter),
              "Hiscores were just checked. Try again in 25 seconds. Last tried at 12:00:05\u202fPM.");

    // A retry that fails the same way as before still says when it ran.
    harness.clock->advance(40s);
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    fetch("Alice");
    const auto first = model->hiscores().fetchNotice();
    harness.clock->advance(31s);
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    fetch("Alice");
    ASSERT_TRUE(first && model->hiscores().fetchNotice());
    EXPECT_EQ(model->hiscores().fetchIssue(), first->reason);
    // Both texts are made for the same moment and share the same reason, so only the time of the
    // try can tell them apart: second 45 against second 76.
    EXPECT_NE(model->hiscores().fetchNotice()->text(harness.clock->now(), formatter),
              first->text(harness.clock->now(), formatter));
    // The debounce has just begun, yet a notice for an unknown player carries no wait of its own.
    EXPECT_FALSE(model->hiscores().fetchNotice()->isCountingDown(harness.clock->now()));
}

// The lookup's profile step is its own write, which the store-change pass
// skips; when the save after it fails, the model must still show the profile
// the store now holds as active, with that profile's snapshots.
TEST_F(DevAppModelHiscores, ALookupWhoseSaveFailsLeavesTheProfilesAsTheStoreHoldsThem) {
    fetch("Alice");
    harness.clock->advance(31s);
    fetch("Bob");
    ASSERT_EQ(model->hiscores().fetchIssue(), std::nullopt);
    {
        // A second connection to the file the model has open, hence the busy timeout: it waits for
        // a lock instead of failing at once. The block closes it before the fetches start.
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        raw.execute("PRAGMA busy_timeout = 10000");
        // Refuses snapshot rows only, so the profile write before them still succeeds. The message
        // of the trigger is what the fetch issue is searched for below.
        raw.execute("CREATE TRIGGER refuse_snapshot BEFORE INSERT ON hiscore_snapshot"
                    " BEGIN SELECT RAISE(ABORT, 'snapshots are read-only'); END");
    }
    // An existing profile made active again, then a new one.
    for (const std::string name : {"Alice", "Carol"}) {
        SCOPED_TRACE(name);
        harness.clock->advance(31s);
        fetch(name);
        ASSERT_TRUE(model->hiscores().fetchIssue());
        EXPECT_NE(model->hiscores().fetchIssue()->find("read-only"), std::string::npos);
        const auto stored = store().fetchProfiles();
        EXPECT_EQ(model->profiles(), stored);
        ASSERT_TRUE(model->activeProfileID());
        const auto active = std::find_if(stored.begin(), stored.end(), [](const auto& p) { return p.isActive; });
        ASSERT_NE(active, stored.end());
        EXPECT_EQ(active->rsn, name);
        EXPECT_EQ(*model->activeProfileID(), active->id);
        EXPECT_EQ(model->snapshots(), store().fetchHiscoreSnapshots(active->id));
        EXPECT_FALSE(model->hiscores().isFetchingHiscores());
    }
}

TEST_F(DevAppModelHiscores, BlankNameIsRefusedWithoutARequest) {
    std::vector<bool> fetching;
    // The list staying empty shows that the fetching flag never changed, so a blank name is turned
    // away before the fetch counts as started.
    auto connection = model->hiscores().isFetchingHiscores.observe([&](bool value) { fetching.push_back(value); });
    fetch("   ");
    EXPECT_EQ(model->hiscores().fetchIssue(), "Enter a RuneScape name.");
    EXPECT_EQ(harness.transport->requestCount(), 0u);
    EXPECT_TRUE(fetching.empty());
}

TEST_F(DevAppModelHiscores, AnUnknownPlayerMarksTheServiceUnreachableWithoutACooldown) {
    harness.transport->script(HTTPTransportResponse("", 404, {}));
    fetch("Nobody");
    const std::string notFound = HiscoresClientError::playerNotFound().what();
    EXPECT_EQ(model->hiscores().fetchIssue(), notFound);
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(model->lastHiscoresReachability(), (ServiceReachability{.status = ServiceReachabilityStatus::unreachable,
                                                                      .checkedAt = DevAppModelHarness::startTime(),
                                                                      .detail = notFound}));
    // The profile is created only after a successful lookup, so a mistyped name leaves none
    // behind.
    EXPECT_TRUE(model->profiles().empty());
    EXPECT_FALSE(model->hiscores().isFetchingHiscores());

    // Only the debounce holds the next manual fetch back.
    harness.clock->advance(30s);
    fetch("Alice");
    EXPECT_EQ(harness.transport->requestCount(), 2u);
    EXPECT_EQ(model->hiscores().fetchIssue(), std::nullopt);
}

// In this mode the model has no store, and the fetch stops before the transport is asked, since
// its result could not be saved.
TEST(DevAppModelHiscoresWithoutStore, FetchAsksToResolveTheLaunchIssue) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    model->rsn.set("Alice");
    harness.run(model->fetchHiscoresManually());
    EXPECT_EQ(model->hiscores().fetchIssue(), "player.db is unavailable. Resolve the launch issue and retry.");
    EXPECT_EQ(harness.transport->requestCount(), 0u);
}

}  // namespace
}  // namespace orvane
