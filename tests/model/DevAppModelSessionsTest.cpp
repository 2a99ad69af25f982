/*
 * Exercises what DevAppModel does with play sessions: method tags, session kinds, and ending a
 * session the player has left. SessionsModelFixture gives a running model one profile with one
 * stored session and keeps hold of the very store the model uses, so a test can make label writes
 * fail or read what was written. IdleSessionFixture instead fills the database before a model
 * exists, and its test then moves the harness clock and fires the scheduled check by hand. Results
 * are compared both in the model's published sessions and in the store.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/DevAppModel.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;
using namespace std::chrono_literals;

// A store whose label writes fail, as a full disk would make them.
class LabelWriteFailingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    bool failLabelWrites = false;
    void setSessionLabel(const SessionLabel& label) override {
        if (failLabelWrites) {
            throw std::runtime_error("disk I/O error");
        }
        SQLitePlayerDatabase::setSessionLabel(label);
    }
};

// Builds a model with an active profile and finds the id of its session. The opener captures this,
// so the fixture must stay at the address it was built at; a moved one would leave the lambda
// pointing at the old object.
struct SessionsModelFixture {
    DevAppModelHarness harness;
    std::shared_ptr<LabelWriteFailingStore> store;
    std::unique_ptr<DevAppModel> model;
    std::string sessionID;

    SessionsModelFixture() {
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            // The same object goes to the model and into store, which lets a test flip
            // failLabelWrites on the database the model is using.
            store = std::make_shared<LabelWriteFailingStore>(harness.dataFolder() / "player.db",
                                                             harness.dataFolder() / "Backups", now);
            return store;
        };
        // The opener has to be set before this call, or the model would not get the store that can
        // fail.
        model = harness.makeModel();
        harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
        // Two logins a minute apart fall into one session; n makes their payloads differ.
        for (int i = 0; i < 2; ++i) {
            store->ingestEvent(PlayerEventSource::dink,
                               R"({"type":"LOGIN","playerName":"Zezima","extra":{},"n":)" + std::to_string(i) + "}",
                               DevAppModelHarness::startTime() + std::chrono::minutes(i));
        }
        const auto sessions = store->fetchSessions(*model->activeProfileID());
        // Fatal assertions cannot be used in a constructor, so an empty result leaves sessionID
        // empty and the tests assert on it before going on.
        if (!sessions.empty()) {
            sessionID = sessions.front().session.id;
        }
    }
};

TEST(DevAppModelSessionsTest, MethodTagIsSetReadBackAndClearedKeepingANote) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    auto& model = *f.model;

    int announced = 0;
    auto connection = model.objectWillChange.connect([&] { ++announced; });

    // Starts with a text that is neither expected answer, so a read that never ran cannot pass for
    // nullopt.
    std::optional<std::string> read = std::string("unset");
    auto readBack = [&] {
        // The coroutine takes what it needs as parameters, which live in its frame: id by value,
        // and out as a reference to read, which outlives the run.
        f.harness.run([](DevAppModel& m, std::string id, std::optional<std::string>& out) -> Task<void> {
            out = co_await m.sessionMethodLabel(id);
        }(model, f.sessionID, read));
        return read;
    };

    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::string("vorkath")));
    EXPECT_EQ(readBack(), std::optional<std::string>("vorkath"));
    EXPECT_EQ(announced, 1);
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::nullopt));
    EXPECT_EQ(readBack(), std::nullopt);
    // With neither a tag nor a note left, the store has no label for the session at all.
    EXPECT_FALSE(f.store->fetchSessionLabel(f.sessionID));

    // A label with only a note keeps it through setting and clearing the tag.
    f.store->setSessionLabel({f.sessionID, std::nullopt, std::string("duo with Bob")});
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::string("zulrah")));
    EXPECT_EQ(f.store->fetchSessionLabel(f.sessionID),
              (SessionLabel{f.sessionID, std::string("zulrah"), std::string("duo with Bob")}));
    f.harness.run(model.setSessionMethodLabel(f.sessionID, std::nullopt));
    EXPECT_EQ(f.store->fetchSessionLabel(f.sessionID),
              (SessionLabel{f.sessionID, std::nullopt, std::string("duo with Bob")}));
    EXPECT_FALSE(model.companionIssue().has_value());
}

TEST(DevAppModelSessionsTest, AFailedTagWriteIsReportedAndRefreshesNothing) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    int announced = 0;
    auto connection = f.model->objectWillChange.connect([&] { ++announced; });
    f.store->failLabelWrites = true;
    f.harness.run(f.model->setSessionMethodLabel(f.sessionID, std::string("vorkath")));
    // The text of the store's exception reaches companionIssue unchanged.
    EXPECT_EQ(f.model->companionIssue(), std::optional<std::string>("disk I/O error"));
    EXPECT_EQ(announced, 0);
}

TEST(DevAppModelSessionsTest, RetaggingReloadsTheSessionsAndTheRSNFollowsTheActiveProfile) {
    SessionsModelFixture f;
    ASSERT_FALSE(f.sessionID.empty());
    // An old issue is planted first, so that its absence below shows that a successful change
    // clears it.
    f.model->companionIssue.set(std::string("old"));
    f.harness.run(f.model->setSessionKind(f.sessionID, SessionKind::learning));
    ASSERT_EQ(f.model->sessions().size(), 1u);
    EXPECT_EQ(f.model->sessions()[0].session.kind, SessionKind::learning);
    EXPECT_FALSE(f.model->companionIssue().has_value());
    EXPECT_EQ(f.model->activeProfileRSN(), std::optional<std::string>("Zezima"));
}

TEST(DevAppModelSessionsTest, WithoutAStoreNothingHappens) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    // The id "s" belongs to no session, yet neither call may raise an issue here.
    harness.run(model->setSessionMethodLabel("s", std::string("x")));
    harness.run(model->setSessionKind("s", SessionKind::speed));
    EXPECT_FALSE(model->companionIssue().has_value());
    EXPECT_FALSE(model->activeProfileRSN());
}

// The store's sessions follow real time: events are stored near it, so that
// the one they make is open until something closes it.
struct IdleSessionFixture {
    DevAppModelHarness harness;
    // The cast drops anything finer than a millisecond, since the checks below compare endedAt
    // with this value for exact equality.
    Instant lastEvent = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()) -
                        std::chrono::minutes(1);

    IdleSessionFixture() {
        auto store = harness.openExternalStore();
        store->createProfile(testing::makeProfile("p1", "Zezima", AccountType::main, true, lastEvent - 24h));
        // Counts down so that the events arrive in time order: two minutes before lastEvent, one
        // minute before, then lastEvent itself.
        for (int i = 2; i >= 0; --i) {
            store->ingestEvent(PlayerEventSource::dink,
                               R"({"type":"LOGIN","playerName":"Zezima","extra":{},"n":)" + std::to_string(i) + "}",
                               lastEvent - std::chrono::minutes(i));
        }
    }
    // Reads through a store other than the model's, so it shows what was written down and not what
    // the model holds in memory. With no session stored, at(0) throws.
    PlayerSessionSummary storedSession() { return harness.openExternalStore()->fetchSessions("p1").at(0); }
};

TEST(DevAppModelSessionsTest, ASessionThePlayerLeftEndsAtItsLastEventAtStartUpAndWhileTheWindowIsOpen) {
    {
        // Opened the next morning: the record is read with the session ended.
        IdleSessionFixture f;
        ASSERT_TRUE(f.storedSession().session.isOpen());
        f.harness.clock->set(f.lastEvent + 10h);
        auto model = f.harness.makeModel();
        f.harness.run(model->bootstrap());
        ASSERT_EQ(model->sessions().size(), 1u);
        // The end is the time of the last event, not the time ten hours later when the model
        // noticed.
        EXPECT_EQ(model->sessions()[0].session.endedAt, f.lastEvent);
        EXPECT_EQ(model->sessions()[0].eventCount, 3);
        EXPECT_EQ(f.storedSession(), model->sessions()[0]);
    }
    // Left open while the player stops: the minute's check ends it once the
    // gap has passed, and not before.
    IdleSessionFixture f;
    f.harness.clock->set(f.lastEvent + 1min);
    auto model = f.harness.makeModel();
    f.harness.run(model->bootstrap());
    // Start-up leaves one poll with the scheduler; runAll fires it on demand, so the test need not
    // wait for real minutes.
    ASSERT_EQ(f.harness.sessionScheduler->polls.size(), 1u);
    ASSERT_TRUE(model->sessions().at(0).session.isOpen());
    // Exactly 30 minutes after the last event is still within the gap; 31 minutes, tried below, is
    // past it.
    f.harness.clock->set(f.lastEvent + 30min);
    f.harness.sessionScheduler->runAll();
    // That nothing changes cannot be waited for as a condition, so the loop is given a fixed time
    // in which a wrong ending would show.
    f.harness.drainFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(model->sessions().at(0).session.isOpen());
    f.harness.clock->set(f.lastEvent + 31min);
    f.harness.sessionScheduler->runAll();
    // The check's result arrives through the main loop some time after runAll, hence the wait.
    ASSERT_TRUE(f.harness.drainUntil([&] { return !model->sessions().at(0).session.isOpen(); }));
    EXPECT_EQ(model->sessions()[0].session.endedAt, f.lastEvent);
    EXPECT_EQ(f.storedSession(), model->sessions()[0]);
}

}  // namespace
}  // namespace orvane
