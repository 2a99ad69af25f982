/*
 * Drives a whole DevAppModel through its harness: unlock answers and quarantined facts, the live
 * watch on the database, the start of the integrations, and file sizes for diagnostics. Many tests
 * write straight to the store, past the model, so that a change can reach the published values
 * only through the watch or a requested reload. The harness runs the main executor by hand: run
 * finishes one task, drainUntil waits for a condition, and drainFor lets a fixed time pass to show
 * that nothing more happens. Settings that start-up should see are written before bootstrap.
 */
#include "foundation/Json.h"
#include "model/DevAppModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "records/settings/AppSettingsKey.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::DevAppModelProfiles;
using testing::fetchResult;
using testing::makeProfile;

// ---- Unlock ownership, quarantined facts and switches ----

TEST_F(DevAppModelProfiles, UnlockAnswersAndQuarantinedFacts) {
    // Planted so that a call which does nothing can be told from one that runs and clears the
    // issue.
    model->companionIssue.set("kept");
    harness.run(model->setUnlockOwned("fairy-rings", true));  // no active profile: nothing happens
    EXPECT_EQ(model->companionIssue(), "kept");
    EXPECT_TRUE(model->unlockOwnership().empty());

    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    const auto id = *model->activeProfileID();
    harness.run(model->setUnlockOwned("fairy-rings", true));
    EXPECT_EQ(model->unlockOwnership(), (std::map<std::string, bool>{{"fairy-rings", true}}));
    // Moves the clock so that the second answer is given at a later instant than the first, which
    // it has to replace.
    harness.clock->advance(1s);
    harness.run(model->setUnlockOwned("fairy-rings", false));
    EXPECT_EQ(model->unlockOwnership(), (std::map<std::string, bool>{{"fairy-rings", false}}));

    const auto t = harness.clock->now();
    store().setCompletionFact(id, "quest", "cooks-assistant", true, t);
    // The same quest is reported done and, a second later, not done. The contradiction is held as
    // one quarantined fact instead of silently undoing the first report.
    store().setCompletionFact(id, "quest", "cooks-assistant", false, t + 1s);
    // The facts went into the store directly, so the model is told to read them.
    harness.run(model->reloadCompanionData(id));
    ASSERT_EQ(model->quarantinedFacts().size(), 1u);
    harness.run(model->rejectQuarantinedFact(model->quarantinedFacts()[0]));
    EXPECT_TRUE(model->quarantinedFacts().empty());
    // The "kept" text from the start is gone: a call made after the one without a profile has
    // cleared it.
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

// ---- Live observation ----

TEST(DevAppModelObservation, OneExternalWriteGivesExactlyOneReload) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    int passes = 0;
    // observe does not hand over the value already held, or passes would be 1 before any write.
    auto connection = model->profiles.observe([&](const auto&) { ++passes; });

    // The value the stream starts with is not a change.
    harness.drainFor(150ms);
    EXPECT_EQ(passes, 0);

    // Goes to the store and not through the model's createProfile, so nothing but the watch can
    // bring it in.
    model->playerDatabase()->createProfile(
        makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));
    harness.drainUntil([&] { return passes == 1; });
    // The wait above ends at the first pass; this extra time is what would expose a second reload.
    harness.drainFor(200ms);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(model->activeProfileID(), "p1");
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

// A change no one published, made while a journal import runs, is read once
// the import ends (not once per batch beside it), and not lost.
TEST(DevAppModelObservation, AChangeMadeDuringAnImportIsReadOnceItEnds) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    const auto journal = harness.dataFolder() / "journal.ndjson";
    {
        std::ofstream out(journal, std::ios::binary);
        // The ids run from j-0 to j-1999 with no repeat, which is why the status below counts 2000
        // stored and 0 duplicates.
        for (int i = 0; i < 2'000; ++i) {
            out << R"({"category":"core","id":"j-)" << i << R"(","rsn":"Zezima","type":"LOGIN"})" << '\n';
        }
    }
    // Notes for every publication of profiles whether the import was still running at that moment.
    std::vector<bool> publishedWhileImporting;
    auto connection = model->profiles.observe(
        [&](const auto&) { publishedWhileImporting.push_back(model->isImportingConnectFile()); });

    bool done = false;
    // Started without waiting for its end, so the test can write to the store in the middle. The
    // path is moved into the coroutine's frame; done is a reference and outlives it.
    startDetached([](DevAppModel& m, std::filesystem::path path, bool& finished) -> Task<void> {
        auto import = m.importConnectFile(std::move(path));
        co_await import;
        finished = true;
    }(*model, journal, done));
    // Already true without draining, because the coroutine has run up to its first suspension. The
    // profile below is therefore written during the import.
    ASSERT_TRUE(model->isImportingConnectFile());
    model->playerDatabase()->createProfile(
        makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));

    harness.drainUntil([&] { return done; });
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 2000 journal records: 2000 stored, 0 duplicates, 0 filtered, 0 failed.");
    EXPECT_EQ(model->activeProfileID(), "p1");
    // One entry, and it is false: a single publication, after the import had ended.
    EXPECT_EQ(publishedWhileImporting, std::vector<bool>{false});
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST(DevAppModelObservation, AStoreErrorStopsLiveUpdates) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    {
        // A row the store cannot read, written behind its back.
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        // Lets this second connection wait up to 10,000 ms for a lock held by the model's store
        // instead of failing at once.
        raw.execute("PRAGMA busy_timeout = 10000");
        raw.execute(
            "INSERT INTO profile (id, name, rsn, account_type, is_active, archived, created_at, updated_at) "
            "VALUES ('bad', 'Bad', NULL, 'main', 1, 0, 'not a date', 'not a date')");
    }
    // A write through the store gives the watch a change to read, and the reading then meets the
    // row with the broken dates.
    model->playerDatabase()->setSettingValue("true", "notifications_enabled");
    // Takes the second half from the error itself, so the expected text follows any rewording
    // there.
    const std::string expected =
        "Live database updates stopped: " + std::string(PlayerDatabaseError::invalidStoredDate("not a date").what());
    harness.drainUntil([&] { return model->companionIssue() == expected; });

    int passes = 0;
    auto connection = model->profiles.observe([&](const auto&) { ++passes; });
    // Another change after the stop must publish nothing, not even a repeated failure's worth of
    // profiles.
    model->playerDatabase()->setSettingValue("false", "notifications_enabled");
    harness.drainFor(200ms);
    EXPECT_EQ(passes, 0);
}

// Forwards to the harness's main executor; once armed, work handed over from
// another thread arrives late, as on a loaded machine.
class LateHandOverExecutor final : public Executor {
public:
    // Keeps a reference, so the target executor must outlive this one.
    explicit LateHandOverExecutor(Executor& target) : target_(target) {}
    void post(std::function<void()> work) override {
        // Posts from the main thread go through without delay. For other threads the sleep sits
        // between the decision to post and the post itself, which widens the moment in which the
        // model can be destroyed.
        if (armed && std::this_thread::get_id() != mainThread_) {
            std::this_thread::sleep_for(50ms);
        }
        target_.post(std::move(work));
    }
    // Atomic because the test sets it on the main thread while the watch's thread may be reading
    // it in post.
    std::atomic<bool> armed{false};

private:
    Executor& target_;
    // Taken when the object is built, so it must be built on the test's main thread.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// The watch's thread is done with the main executor once the model is gone:
// a hand-over arriving later would reach an executor its owner may already
// have destroyed (a crash at exit).
TEST(DevAppModelObservation, NothingOfTheWatchReachesTheMainThreadAfterTheModelIsGone) {
    DevAppModelHarness harness;
    // Declared before the model, which keeps a pointer to it through the collaborators.
    LateHandOverExecutor main(harness.main);
    auto collaborators = harness.collaborators();
    collaborators.mainExecutor = &main;
    auto model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
    harness.run(model->bootstrap());
    // Lets start-up work settle before the delay is armed.
    harness.drainFor(50ms);
    main.armed = true;
    model.reset();
    // Work posted before the destructor returned is allowed; the count must not grow from here on.
    const auto queuedOnDestruction = harness.main.pendingCount();
    // Three times the 50 ms delay, enough for a late hand-over to arrive and be counted.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(harness.main.pendingCount(), queuedOnDestruction);
    // What was still queued runs now, with the model already gone, and must not touch it.
    harness.main.runUntilIdle();
}

// ---- Integrations ----

TEST(DevAppModelIntegrations, StartOnceWithTheLoadedPortAndSwitch) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    // Written before bootstrap, so the listener has to come up on the loaded 5001 and not on a
    // default.
    model->playerDatabase()->setSettingValue("5001", "dink_listener_port");
    harness.run(model->bootstrap());
    harness.drainUntil([&] { return harness.listenersMade == 1; });
    EXPECT_EQ(model->dinkConnection().port(), 5001);
    EXPECT_EQ(harness.scheduler->repeats, 1);
    EXPECT_TRUE(model->eventMediaStore().has_value());

    // Bootstrap has already started the integrations. A second call must leave both counts at 1.
    model->startIntegrationsIfNeeded();
    harness.drainFor(100ms);
    EXPECT_EQ(harness.listenersMade, 1);
    EXPECT_EQ(harness.scheduler->repeats, 1);
}

TEST(DevAppModelIntegrations, ADisabledListenerStillStartsTheJournalWatcher) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    model->playerDatabase()->setSettingValue("false", "dink_listener_enabled");
    harness.run(model->bootstrap());
    harness.drainFor(100ms);
    EXPECT_FALSE(model->dinkConnection().isEnabled());
    EXPECT_EQ(harness.listenersMade, 0);
    // With no listener made, the one repeating job left is the journal watcher's.
    EXPECT_EQ(harness.scheduler->repeats, 1);
}

TEST(DevAppModelSupport, FileSizesForDiagnostics) {
    testing::DevAppModelHarness harness;
    auto withoutPack = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(withoutPack->bundledGameDatabaseBytes(), std::nullopt);
    // A missing file gives nullopt, not an exception or a size of zero.
    EXPECT_EQ(DevAppModel::fileSize(harness.dataFolder() / "missing.db"), std::nullopt);

    testing::ContentPackFixture pack;
    harness.bundleGameDatabase(pack.file());
    // A new model is made because the first one was built before the pack was bundled.
    auto withPack = harness.makeModel(DevAppModelMode::testHost);
    EXPECT_EQ(withPack->bundledGameDatabaseBytes(), static_cast<std::int64_t>(std::filesystem::file_size(pack.file())));
}

TEST(DevAppModelObservation, AWriteThatActivatesAnotherProfileLoadsItsSnapshots) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    auto& store = *model->playerDatabase();
    const auto t = testing::DevAppModelHarness::startTime();
    // The inactive profile has a snapshot and the active one has none, so the snapshot seen at the
    // end can come only from the switch.
    store.createProfile(makeProfile("other", std::nullopt, AccountType::main, false, t - 2h));
    store.saveHiscoresSnapshot("other", fetchResult(), t - 1h);
    store.createProfile(makeProfile("first", std::nullopt, AccountType::main, true, t - 1h));
    harness.run(model->bootstrap());
    ASSERT_EQ(model->activeProfileID(), "first");
    ASSERT_TRUE(model->snapshots().empty());

    store.setActiveProfile("other", t);
    // Waits for both values, since the active id may be published before the snapshots are.
    harness.drainUntil([&] { return model->activeProfileID() == "other" && model->snapshots().size() == 1; });
    EXPECT_EQ(model->currentSnapshot(), model->snapshots()[0]);
}

}  // namespace
}  // namespace orvane
