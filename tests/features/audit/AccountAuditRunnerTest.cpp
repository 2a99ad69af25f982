/*
 * Drives an account audit runner against a real SQLite player store, with both of its executors
 * advanced by hand. A started run first changes the runner's visible state and then waits; the
 * input is audited, stored and published as the latest report only once the executors are drained.
 * Each check therefore either looks at the state between start and drain or drains first. The
 * fixture replaces the clock and the id source, so times and ids can be compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "features/audit/AccountAuditRunner.h"
#include "foundation/DatabaseDateCoding.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

// Member order matters here: the directory is built before the store that opens files in it, and
// the runner comes last because its callbacks use the members above. Destruction runs the other
// way, so the runner goes first.
class AccountAuditRunnerTest : public ::testing::Test {
protected:
    AccountAuditRunnerTest()
        : store(std::make_shared<SQLitePlayerDatabase>(dir / "player.db", dir / "Backups", Instant{})),
          runner(
              main, worker, [this](const std::optional<std::string>& text) { companionIssue = text; },
              [] { return *DatabaseDateCoding::date("2025-03-01T12:00:00Z"); },
              [this] { return "report-" + std::to_string(++made); }) {
        // Only p1 gets a profile row. Tests that need a failing save use an id that has none.
        store->queue().write([](sqlite::Connection& db) {
            db.execute(
                "INSERT INTO profile (id, name, created_at, updated_at) VALUES "
                "('p1', 'Main', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
        });
    }

    // Leaving out the database means the fixture's own store. The builder counts its calls, which
    // shows whether a request got as far as gathering input.
    void start(std::optional<std::string> profile = "p1", std::shared_ptr<PlayerDatabase> database = {}) {
        startDetached(runner.run(database ? database : store, std::move(profile), [this] {
            ++inputsBuilt;
            return AccountAuditInput{};
        }));
    }
    void startAuto(bool hasSnapshot, std::optional<std::string> profile = "p1") {
        startDetached(
            runner.autoRunIfNeeded(store, std::move(profile), hasSnapshot, [] { return AccountAuditInput{}; }));
    }
    // One executor's work can queue more on the other, so passes repeat until neither ran
    // anything. The sum, unlike a short-circuiting "or", runs both executors on every pass.
    void drain() {
        while (worker.runUntilIdle() + main.runUntilIdle() > 0) {
        }
    }

    testing::TempDirectory dir;
    std::shared_ptr<SQLitePlayerDatabase> store;
    ManualExecutor main;
    ManualExecutor worker;
    // Starts with text so that a cleared issue (nullopt) can be told from one that was never
    // touched.
    std::optional<std::string> companionIssue = "an older problem";
    int made = 0;
    int inputsBuilt = 0;
    AccountAuditRunner runner;
};

TEST_F(AccountAuditRunnerTest, RunStoresAndPublishesTheReport) {
    start();
    // Before any executor has run, the run is already flagged and the old issue cleared, while
    // nothing is stored yet.
    EXPECT_TRUE(runner.isRunningAccountAudit());
    EXPECT_EQ(companionIssue, std::nullopt);
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 0u);
    drain();
    EXPECT_FALSE(runner.isRunningAccountAudit());
    ASSERT_TRUE(runner.latestAuditReport().has_value());
    EXPECT_EQ(runner.latestAuditReport()->id, "report-1");
    EXPECT_EQ(runner.latestAuditReport()->profileID, "p1");
    EXPECT_EQ(runner.latestAuditReport()->createdAt, *DatabaseDateCoding::date("2025-03-01T12:00:00Z"));
    EXPECT_EQ(store->fetchLatestAuditReport("p1"), runner.latestAuditReport());
}

TEST_F(AccountAuditRunnerTest, ASecondRequestWhileOneRunsIsDropped) {
    // The second call comes while the first run is still queued. It is dropped rather than
    // postponed: one input is built and one report stored. After the drain a new request is
    // accepted again.
    start();
    start();
    drain();
    EXPECT_EQ(inputsBuilt, 1);
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 1u);
    start();
    drain();
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 2u);
}

TEST_F(AccountAuditRunnerTest, WithoutStoreOrProfileNothingIsTouched) {
    // A null store and a missing profile are each refused before the runner clears the companion
    // issue, so the older text survives.
    startDetached(runner.run(nullptr, "p1", [] { return AccountAuditInput{}; }));
    start(std::nullopt);
    drain();
    EXPECT_EQ(inputsBuilt, 0);
    EXPECT_FALSE(runner.isRunningAccountAudit());
    EXPECT_EQ(companionIssue, "an older problem");
}

TEST_F(AccountAuditRunnerTest, AFailedSaveKeepsThePreviousReportAndSaysWhy) {
    start();
    drain();
    const auto previous = runner.latestAuditReport();
    start("no-such-profile");
    drain();
    EXPECT_EQ(runner.latestAuditReport(), previous);
    EXPECT_FALSE(runner.isRunningAccountAudit());
    ASSERT_TRUE(companionIssue.has_value());
    EXPECT_FALSE(companionIssue->empty());
}

// Walks through the conditions in turn: no snapshot, then a report already present, then both
// satisfied. Only a run that really starts uses up the single attempt, and a failed one uses it up
// too.
TEST_F(AccountAuditRunnerTest, AutomaticRunHappensOncePerProcessWhenItsConditionsHold) {
    startAuto(false);
    drain();
    EXPECT_FALSE(runner.didAttemptAutoAudit());

    // Set on the runner alone, not in the store, so the count of zero stored reports below proves
    // that no run took place.
    runner.latestAuditReport.set(StoredAuditReport{"old", "p1", Instant{}, {}});
    startAuto(true);
    drain();
    EXPECT_FALSE(runner.didAttemptAutoAudit());
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 0u);

    runner.latestAuditReport.set(std::nullopt);
    startAuto(true, "no-such-profile");
    drain();
    EXPECT_TRUE(runner.didAttemptAutoAudit());
    EXPECT_TRUE(companionIssue.has_value());

    // The first automatic run failed; still no second one.
    startAuto(true);
    drain();
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 0u);
    EXPECT_EQ(runner.latestAuditReport(), std::nullopt);
}

TEST_F(AccountAuditRunnerTest, ARunEndingAfterTheRunnerIsGoneTouchesNothing) {
    auto shortLived = std::make_unique<AccountAuditRunner>(main, worker, [](const auto&) {});
    startDetached(shortLived->run(store, "p1", [] { return AccountAuditInput{}; }));
    // The run is still queued when its runner is destroyed. It must finish on the store it was
    // given, which still receives the report, without reaching back into the runner.
    shortLived.reset();
    drain();
    EXPECT_EQ(store->fetchAuditReports("p1").size(), 1u);
}

}  // namespace
}  // namespace orvane
