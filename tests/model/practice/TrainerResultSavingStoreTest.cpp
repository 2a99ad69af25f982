/*
 * Runs the jad, sol and flick trainers against a DevAppTrainerResultStore whose model writes to a
 * SQLite store in the harness's data folder, with a fake clock, timer and audio sink. The fixture
 * supplies the store through the harness's opener, so the tests hold the same object as the model
 * and can make its writes fail. A save finishes only while the harness drains, so each test waits
 * for a status text or a stored row to change before it checks the rows and the model's published
 * results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/practice/FlickTrainerModel.h"
#include "features/practice/JadTrainerModel.h"
#include "features/practice/SolTrainerModel.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppTrainerResultStore.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"
#include "support/FakeDrillTickTimer.h"
#include "support/RecordingCueAudioSink.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::makeProfile;
using testing::RecordingCueAudioSink;

// The real store, whose practice-result writes fail while asked to.
class TrainerFailingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Throws before the base class is called, so a failing write leaves no row behind. The
    // exception's text is what later appears in the trainer's status line and in the model's
    // issue.
    SimResult saveSimResult(const SimResult& result) override {
        if (failing) {
            throw std::runtime_error("database or disk is full");
        }
        return SQLitePlayerDatabase::saveSimResult(result);
    }
    // Atomic, so a test may switch it even if a write runs on another thread.
    std::atomic<bool> failing{false};
};

class TrainerResultSavingStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener must be in place before collaborators() is taken. It also has to have run by
        // the time the model is constructed, because store is dereferenced right after that.
        harness.playerStoreOpener = [this](Instant now) {
            store = std::make_shared<TrainerFailingStore>(harness.dataFolder() / "player.db",
                                                          harness.dataFolder() / "Backups", now);
            return store;
        };
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, harness.collaborators());
        // Stored before bootstrap, so that start-up finds an active profile; stored() queries the
        // same id, p1.
        store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
        harness.run(model->bootstrap());
        harness.drainFor(200ms);
        trainerStore = std::make_unique<DevAppTrainerResultStore>(*model);
    }
    // Advances a new trainer until its first impact is counted, checking on the way that it cannot
    // be saved while there are none. The loop ends only when an impact is counted.
    std::unique_ptr<JadTrainerModel> jadWithAnImpact() {
        auto jad = std::make_unique<JadTrainerModel>(*trainerStore, defaults, clock, timer, audio);
        while (jad->session().totalImpacts() == 0) {
            EXPECT_FALSE(jad->canSave());
            jad->advance();
        }
        return jad;
    }
    std::vector<SimResult> stored(const std::string& slug) { return store->fetchSimResults("p1", slug, 10); }

    DevAppModelHarness harness;
    std::shared_ptr<TrainerFailingStore> store;
    std::unique_ptr<DevAppModel> model;
    // Built from the model and declared after it, so it is destroyed first.
    std::unique_ptr<DevAppTrainerResultStore> trainerStore;
    UserDefaults defaults;
    FakeMonotonicClock clock;
    // Takes the clock, so it has to stay below it: members are initialised in the order they are
    // declared.
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink audio;
};

TEST_F(TrainerResultSavingStore, AJadResultIsStoredThenShownAndReloaded) {
    auto jad = jadWithAnImpact();
    ASSERT_TRUE(jad->canSave());
    jad->togglePlaying();  // 3 s played, then paused
    clock.advance(3s);
    jad->togglePlaying();
    // This minute passes while the trainer is paused and must not count: the clock moves 63 s in
    // all, but 3000 ms are stored.
    clock.advance(1min);
    jad->saveResult();
    // saveResult only starts the write, so this text stands until the harness drains.
    EXPECT_EQ(jad->resultText(), "Saving…");
    ASSERT_TRUE(harness.drainUntil([&] { return jad->resultText() != "Saving…"; }));
    EXPECT_EQ(jad->resultText(), "Session saved to your training history.");

    const auto rows = stored("legacy-jad");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mode(), "Single Jad");
    EXPECT_EQ(rows[0].seed(), 42u);
    EXPECT_EQ(rows[0].durationMilliseconds(), 3000);
    EXPECT_EQ(rows[0].metricsJSON(), jad->metricsText());
    ASSERT_FALSE(model->simResults().empty());
    // The new row is at the front of the model's list, which shows that the list was reloaded
    // after the write.
    EXPECT_EQ(model->simResults().front().id(), rows[0].id());
    EXPECT_EQ(model->simResultsIssue(), std::nullopt);
}

TEST_F(TrainerResultSavingStore, AFailedWriteIsShownOnTheStatusLineAndInTheModelsIssue) {
    auto jad = jadWithAnImpact();
    // Set only once the session can be saved, so the write itself is what fails.
    store->failing = true;
    jad->saveResult();
    ASSERT_TRUE(harness.drainUntil([&] { return jad->resultText() != "Saving…"; }));
    EXPECT_EQ(jad->resultText(), "Session not saved: database or disk is full");
    EXPECT_EQ(model->simResultsIssue(), "database or disk is full");
    EXPECT_TRUE(stored("legacy-jad").empty());
}

TEST_F(TrainerResultSavingStore, SolAndFlickFileUnderTheirOwnSlugs) {
    SolTrainerModel sol(*trainerStore, clock, timer);
    // Advances until one response is counted, so that the session has something to save.
    while (sol.session().totalResponses() == 0) {
        sol.advance();
    }
    sol.save();
    ASSERT_TRUE(harness.drainUntil([&] { return sol.message() == "Sol drill saved."; }));

    FlickTrainerModel flick(*trainerStore, clock, timer, audio);
    flick.togglePlaying();
    // The tap comes 40 ms after the start, which gives the single offset 40 in the metrics below.
    clock.advance(40ms);
    flick.recordTap();
    flick.save();
    // Waits for the row itself, since flickRows[0] below relies on it being there.
    ASSERT_TRUE(harness.drainUntil([&] { return !stored("legacy-flick").empty(); }));

    const auto solRows = stored("legacy-sol");
    ASSERT_EQ(solRows.size(), 1u);
    EXPECT_EQ(solRows[0].mode(), "Phase 1 cues");
    EXPECT_EQ(solRows[0].seed(), 84u);
    const auto flickRows = stored("legacy-flick");
    EXPECT_EQ(flickRows[0].mode(), "1-tick");
    EXPECT_EQ(flickRows[0].seed(), 0u);
    EXPECT_EQ(flickRows[0].metricsJSON(), R"({"offsetsMs":[40]})");
}

}  // namespace
}  // namespace orvane
