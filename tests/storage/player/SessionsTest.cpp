#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "storage/player/EventStoreTest.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/SessionRows.h"

namespace orvane {
namespace {

using testing::EventStoreTest;

class SessionsTest : public EventStoreTest {
protected:
    int next = 0;
    // A Dink event of p1 at a time, each one a new event.
    RawPlayerEvent at(int seconds, const std::string& type = "LOGIN", const std::string& extra = "{}") {
        return ingest(dink(type, extra, "e" + std::to_string(next++)), recent(seconds));
    }
    std::vector<PlayerSessionSummary> sessions() { return store->fetchSessions("p1"); }
};

TEST_F(SessionsTest, GapsOfThirtyMinutesStayInOneSession) {
    // The first event a minute before now, so each newest session is still open.
    const int t = 6 * 3600 - 60;
    at(t);
    auto list = sessions();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].session.startedAt, recent(t));
    EXPECT_TRUE(list[0].session.isOpen());
    EXPECT_EQ(list[0].session.kind, SessionKind::normal);

    at(t + 1800);
    list = sessions();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_TRUE(list[0].session.isOpen());
    EXPECT_EQ(list[0].eventCount, 2);

    at(t + 3601);
    list = sessions();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1].session.endedAt, recent(t + 1800));
    EXPECT_EQ(list[0].session.startedAt, recent(t + 3601));
    EXPECT_TRUE(list[0].session.isOpen());
    EXPECT_EQ(list[0].eventCount, 1);
}

TEST_F(SessionsTest, LastSessionClosesWhenNowHasMovedOn) {
    at(0);
    EXPECT_EQ(sessions().at(0).session.endedAt, recent(0));
}

TEST_F(SessionsTest, KindSurvivesExtension) {
    at(0);
    const auto id = sessions()[0].session.id;
    store->setSessionKind(id, SessionKind::learning);
    store->setSessionKind("unknown", SessionKind::speed);
    at(600);
    at(1200);
    const auto list = sessions();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].session.id, id);
    EXPECT_EQ(list[0].session.kind, SessionKind::learning);
    EXPECT_EQ(list[0].eventCount, 3);
}

TEST_F(SessionsTest, GapFillingEventMergesIntoTheEarlierSession) {
    const std::string loot = R"({"source":"Goblin","items":[{"name":"Bones","quantity":1}]})";
    at(0);
    at(600, "LOOT", loot);
    at(600 + 2400);  // 40 minutes later: a second session
    at(600 + 2400 + 60, "DEATH", R"({"killerName":"Goblin"})");
    auto list = sessions();
    ASSERT_EQ(list.size(), 2U);
    const auto earlier = list[1].session.id;
    const auto later = list[0].session.id;
    store->setSessionKind(later, SessionKind::slayerTask);
    run("INSERT INTO session_label (session_id, method_slug, note) VALUES ('" + later + "', 'goblins', 'note')");
    at(600 + 2400 + 120, "LOOT", loot);
    EXPECT_EQ(count("loot", "session_id = '" + later + "'"), "1");

    at(600 + 1200);  // 20 minutes after the first session's last event
    list = sessions();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].session.id, earlier);
    EXPECT_EQ(list[0].session.startedAt, recent(0));
    EXPECT_EQ(list[0].eventCount, 6);
    EXPECT_EQ(list[0].session.kind, SessionKind::slayerTask);
    EXPECT_EQ(count("loot", "session_id = '" + earlier + "'"), "2");
    EXPECT_EQ(count("death", "session_id = '" + earlier + "'"), "1");
    EXPECT_EQ(query("SELECT session_id || method_slug || note FROM session_label"),
              std::vector<std::string>{earlier + "goblinsnote"});
}

TEST_F(SessionsTest, EmptyProfileAndSessionWithoutEvents) {
    EXPECT_TRUE(sessions().empty());
    run("INSERT INTO session (id, profile_id, started_at, ended_at) VALUES "
        "('s', 'p1', '2020-01-01T00:00:00.000Z', '2020-01-01T01:00:00.000Z')");
    ASSERT_EQ(sessions().size(), 1U);
    EXPECT_EQ(sessions()[0].eventCount, 0);
    // A session no event belongs to goes at the next rebuild.
    at(0);
    EXPECT_EQ(count("session", "id = 's'"), "0");
}

TEST_F(SessionsTest, BadStoredKindFailsTheRebuildAlone) {
    run("PRAGMA ignore_check_constraints = ON; INSERT INTO session (id, profile_id, started_at, kind) VALUES "
        "('s', 'p1', '2020-01-01T00:00:00.000Z', 'marathon')");
    const auto event = at(0, "KILL_COUNT", R"({"boss":"Zulrah","count":3})");
    EXPECT_EQ(count("event"), "1");
    EXPECT_EQ(count("fact"), "0");  // derived writes wait for a working rebuild
    EXPECT_EQ(count("event", "derivation_pending = 0"), "0");
    EXPECT_THROW(sessions(), PlayerDatabaseError);
    (void)event;
}

// The incremental rebuild after each event leaves exactly what a full
// rebuild would: running the full one afterwards changes nothing, and the
// spans are those the sessionizer cuts from all event times. The change it
// reports, folded into the list read before, gives the list read after.
TEST_F(SessionsTest, IncrementalRebuildMatchesFullRebuild) {
    std::mt19937 random(20250301);
    std::vector<Instant> times;
    int folded = 0;
    int untouchedKept = 0;
    for (int i = 0; i < 150; ++i) {
        // Mostly forward in time, with back-filled events, exact 1,800 s gaps and repeats.
        int seconds = 0;
        switch (random() % 6) {
            case 0:
                seconds = static_cast<int>(random() % 40000);
                break;
            case 1:
                seconds =
                    times.empty() ? 0 : static_cast<int>((times.back() - recent(0)) / std::chrono::seconds(1)) + 1800;
                break;
            case 2:
                seconds =
                    times.empty() ? 0 : static_cast<int>((times.back() - recent(0)) / std::chrono::seconds(1)) + 1801;
                break;
            case 3:
                seconds =
                    times.empty()
                        ? 0
                        : static_cast<int>((times[random() % times.size()] - recent(0)) / std::chrono::seconds(1));
                break;
            default:
                seconds = times.empty() ? 0
                                        : static_cast<int>((times.back() - recent(0)) / std::chrono::seconds(1)) +
                                              static_cast<int>(random() % 900);
                break;
        }
        seconds = std::min(seconds, 6 * 3600 - 60);
        const auto before = sessions();
        const auto stored = store->ingestEventWithOutcome(
            PlayerEventSource::dink, dink("LOGIN", "{}", "e" + std::to_string(next++)), recent(seconds));
        const auto& event = stored.event;
        times.push_back(event.receivedAt);
        const auto afterEvent = sessions();
        // What a post folds into the list it holds, unless every session was cut again.
        if (stored.sessionChange) {
            ASSERT_EQ(stored.sessionChange->appliedTo(before), afterEvent) << "folded after event " << i;
            ASSERT_EQ(stored.sessionChange->appliedTo(afterEvent), afterEvent) << "folded twice after event " << i;
            // What a page showing the list may leave uncompared.
            const auto untouchedFrom = stored.sessionChange->earliestTouchedIn(before);
            const auto startingBefore = [untouchedFrom](const std::vector<PlayerSessionSummary>& list) {
                std::vector<PlayerSessionSummary> kept;
                std::copy_if(list.begin(), list.end(), std::back_inserter(kept), [untouchedFrom](const auto& summary) {
                    return summary.session.startedAt < untouchedFrom;
                });
                return kept;
            };
            ASSERT_EQ(startingBefore(before), startingBefore(afterEvent)) << "untouched after event " << i;
            untouchedKept += startingBefore(before).empty() ? 0 : 1;
            ++folded;
        }
        if (random() % 10 == 0) {
            const auto list = sessions();
            store->setSessionKind(list[random() % list.size()].session.id, SessionKind::learning);
        }
        const auto incremental = sessions();
        store->queue().write(
            [&](sqlite::Connection& db) { SessionRows::rebuild(db, "p1", std::chrono::system_clock::now()); });
        ASSERT_EQ(sessions(), incremental) << "after event " << i;
    }
    EXPECT_GT(folded, 140) << "nearly every event reshapes only the sessions near it";
    EXPECT_GT(untouchedKept, 50) << "many folds leave the older sessions alone";
    const auto cut = Sessionizer::sessionize(times, std::chrono::system_clock::now(), 1800);
    const auto list = sessions();
    ASSERT_EQ(list.size(), cut.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const auto& session = list[list.size() - 1 - i];
        EXPECT_EQ(session.session.startedAt, cut[i].startedAt);
        EXPECT_EQ(session.session.endedAt, cut[i].endedAt);
        EXPECT_EQ(session.eventCount, cut[i].eventCount);
    }
}

// Most posts extend the open session: the one before it stays as it was, in
// the file and in what the post reports.
TEST_F(SessionsTest, AnIdleOpenSessionClosesAtItsLastEventAsARebuildWould) {
    EXPECT_FALSE(store->closeIdleSession("p1", recent(0)));
    // A minute before now, so the session is open until something closes it.
    const int t = 6 * 3600 - 60;
    at(t - 600);
    at(t);
    ASSERT_TRUE(sessions().at(0).session.isOpen());

    // The gap itself keeps it open; a moment more closes it at its last event.
    EXPECT_FALSE(store->closeIdleSession("p1", recent(t + 1800)));
    EXPECT_TRUE(sessions().at(0).session.isOpen());
    EXPECT_TRUE(store->closeIdleSession("p1", recent(t + 1801)));
    const auto closed = sessions();
    ASSERT_EQ(closed.size(), 1U);
    EXPECT_EQ(closed[0].session.endedAt, recent(t));
    EXPECT_EQ(closed[0].eventCount, 2);
    EXPECT_FALSE(store->closeIdleSession("p1", recent(t + 7200)));
    store->rebuildSessions("p1", recent(t + 1801));
    EXPECT_EQ(sessions(), closed);

    // The next event starts a session of its own.
    at(t + 3600);
    const auto list = sessions();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[1], closed[0]);
    EXPECT_TRUE(list[0].session.isOpen());
}

TEST_F(SessionsTest, AnEventExtendingTheOpenSessionWritesAndReportsOnlyThatSession) {
    const int last = 6 * 3600 - 120;
    at(last - 4000);
    at(last);
    const auto open = sessions().at(0).session.id;
    store->queue().write([](sqlite::Connection& db) {
        db.execute(
            "CREATE TEMP TABLE rewritten (id TEXT); CREATE TEMP TRIGGER note_rewrite AFTER UPDATE ON session "
            "BEGIN INSERT INTO rewritten VALUES (new.id); END");
    });

    const auto stored = store->ingestEventWithOutcome(PlayerEventSource::dink, dink("LOGIN", "{}", "e-next"),
                                                      recent(last + 30));

    ASSERT_TRUE(stored.sessionChange.has_value());
    ASSERT_EQ(stored.sessionChange->written.size(), 1U);
    EXPECT_EQ(stored.sessionChange->written[0].session.id, open);
    EXPECT_EQ(stored.sessionChange->written[0].eventCount, 2);
    EXPECT_EQ(count("temp.rewritten"), "1");
    EXPECT_EQ(count("temp.rewritten", "id = '" + open + "'"), "1");
}

}  // namespace
}  // namespace orvane
