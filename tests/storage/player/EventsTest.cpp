/*
 * Covers the path of an event from ingest to its rows: recognising duplicates, choosing the
 * profile, listing events whose player is unknown, and attaching them later. An event is stored
 * even when its payload can't be read or its derived rows fail, and derivation_pending tells
 * whether the derived work is done. Rematching depends on order: events arrive first, then a
 * profile with a fitting name appears, and only then does the rematch fill in sessions, facts and
 * bests. The tests mix fetch calls with direct SQL to see both the public result and the stored
 * state.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Digest.h"
#include "storage/player/EventStoreTest.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using testing::EventStoreTest;

class EventsTest : public EventStoreTest {};

const std::string kKill = R"({"boss":"Zulrah","count":12})";

TEST_F(EventsTest, OneRowPerIdentity) {
    struct Delivery {
        PlayerEventSource source;
        std::string payload;
    };
    // storedSources lists the source of each row expected to remain. A duplicate adds no entry,
    // because the row keeps the source that delivered it first.
    struct Case {
        const char* name;
        std::vector<Delivery> deliveries;
        std::vector<std::string> storedSources;
    };
    const auto journal = PlayerEventSource::runeLiteJournal;
    const auto connect = PlayerEventSource::runeLiteConnect;
    const auto withID = dink("KILL_COUNT", kKill, "x1");
    // Without an id the exact bytes identify the event, so one trailing space makes a different
    // event.
    const auto withoutID = dink("KILL_COUNT", kKill);
    const Case cases[] = {
        {"the same Dink payload twice",
         {{PlayerEventSource::dink, withID}, {PlayerEventSource::dink, withID}},
         {"dink"}},
        {"journal then Connect with one id", {{journal, withID}, {connect, withID}}, {"runelite_journal"}},
        {"Dink and Connect with one id",
         {{PlayerEventSource::dink, withID}, {connect, withID}},
         {"dink", "runelite_connect"}},
        {"payloads without id differing in one byte",
         {{PlayerEventSource::dink, withoutID}, {PlayerEventSource::dink, withoutID + " "}},
         {"dink", "dink"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run("DELETE FROM event");
        std::vector<RawPlayerEvent> returned;
        for (std::size_t i = 0; i < c.deliveries.size(); ++i) {
            returned.push_back(
                ingest(c.deliveries[i].payload, recent(static_cast<int>(i) * 60), c.deliveries[i].source));
        }
        EXPECT_EQ(query("SELECT source FROM event ORDER BY received_at"), c.storedSources);
        // One row for two deliveries means the second was a duplicate, and it must return the
        // first event unchanged, with the first time and source.
        if (c.storedSources.size() == 1) {
            EXPECT_EQ(returned[1], returned[0]);
        }
    }
}

TEST_F(EventsTest, DuplicateWritesNothing) {
    const auto payload = dink("KILL_COUNT", kKill, "x1");
    const auto first = ingest(payload, recent(0));
    // SQLite's total counts inserted, updated and deleted rows since the connection was opened. An
    // equal number afterwards shows that the duplicate didn't even update a row, which row counts
    // alone would miss.
    const auto changes = store->queue().withConnection([](sqlite::Connection& db) { return db.totalChanges(); });
    EXPECT_EQ(ingest(payload, recent(100)), first);
    EXPECT_EQ(store->queue().withConnection([](sqlite::Connection& db) { return db.totalChanges(); }), changes);
    EXPECT_EQ(count("fact", "fact_key = 'kc'"), "1");
}

TEST_F(EventsTest, NonJsonPayloadIsKeptWithItsDigest) {
    const std::string payload = "not json {";
    const auto event = ingest(payload, recent(0));
    EXPECT_TRUE(event.hasParseError);
    // With no readable id, the SHA-256 of the payload takes its place, so the same broken text can
    // be recognised again.
    EXPECT_EQ(event.externalID, sha256Hex(payload));
    EXPECT_EQ(event.type, std::nullopt);
    EXPECT_EQ(event.rsn, std::nullopt);
    EXPECT_EQ(event.profileID, std::nullopt);
    EXPECT_EQ(query("SELECT parse_error || external_id FROM event"),
              std::vector<std::string>{std::string("1").append(sha256Hex(payload))});
    // There is nothing to derive from such a payload, so it counts as done and not as pending.
    EXPECT_EQ(count("event", "derivation_pending = 0"), "1");
}

TEST_F(EventsTest, MatchesProfilesByNormalisedName) {
    addProfile("p2");  // name "Main", no RSN
    // Without an RSN the profile's name is what gets matched, and being archived does not rule the
    // profile out.
    run("UPDATE profile SET archived = 1, name = 'Zezima Two' WHERE id = 'p2'");
    struct Case {
        const char* name;
        std::string player;
        std::optional<std::string> profile;
    };
    const Case cases[] = {
        {"spaces against underscores", "Iron Man", "p1"},
        {"no-break space", "Iron\u00A0Man", "p1"},
        {"capitals and hyphen", "IRON-MAN", "p1"},
        {"name of an archived profile without RSN", "zezima_two", "p2"},
        {"no such player", "Iron Mans", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player name doubles as the event id, which keeps each case a new event. A repeated
        // id would return the earlier row with its earlier profile.
        const auto event = ingest(dink("LOGIN", "{}", c.player, c.player), recent(0));
        EXPECT_EQ(event.profileID, c.profile);
        // Normalising serves only the comparison: the event keeps the name exactly as delivered.
        EXPECT_EQ(event.rsn, c.player);
    }
    const auto noName = ingest(R"({"type":"LOGIN"})", recent(0));
    EXPECT_EQ(noName.profileID, std::nullopt);
}

// Several profiles sharing one player name: the live ones come first, the
// active one among them, then the oldest by its instant (not its text), then
// the one stored first.
TEST_F(EventsTest, ChoosesAmongProfilesSharingAName) {
    struct Profile {
        const char* id;
        const char* createdAt;
        bool active = false;
        bool archived = false;
    };
    struct Case {
        const char* player;
        std::vector<Profile> profiles;  // in the order they are stored
        const char* expected;
    };
    // Most pairs set one rule against another. In Copied Active the copy is 915 ms older, yet the
    // active profile wins. In Mixed Forms the text 05.500Z sorts before 05Z because a dot precedes
    // Z, while the instant 05.000 is the earlier one. In Same Instant the later row has the id
    // that sorts first, so neither time nor id can decide and storage order does.
    const Case cases[] = {
        {"Solo", {{"solo", "2025-01-02T00:00:00.500Z"}}, "solo"},
        {"Copied Active",
         {{"original", "2025-01-02T10:00:23.915Z", true}, {"copy", "2025-01-02T10:00:23.000Z"}},
         "original"},
        {"Newest Active",
         {{"first", "2025-01-01T00:00:00.000Z"}, {"second", "2025-02-01T00:00:00.000Z", true}},
         "second"},
        {"Mixed Forms",
         {{"fraction", "2025-01-02T10:00:05.500Z"}, {"whole", "2025-01-02T10:00:05Z"}},
         "whole"},
        {"Same Instant",
         {{"stored-first", "2025-01-02T10:00:23.915Z"}, {"a-stored-later", "2025-01-02T10:00:23.915Z"}},
         "stored-first"},
        {"Archived Older",
         {{"archived-old", "2024-01-01T00:00:00.000Z", false, true}, {"live", "2025-01-01T00:00:00.000Z"}},
         "live"},
        {"Only Archived",
         {{"archived-new", "2025-03-01T00:00:00.000Z", false, true},
          {"archived-old2", "2025-01-01T00:00:00.000Z", false, true}},
         "archived-old2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        // Rows of earlier cases stay in the table, so their active flag is cleared to leave at
        // most one active profile, the one the case names.
        run("UPDATE profile SET is_active = 0");
        for (const auto& p : c.profiles) {
            // Raw SQL keeps createdAt exactly as written, including the form without a fraction
            // that Mixed Forms needs.
            run(std::string("INSERT INTO profile (id, name, rsn, is_active, archived, created_at, updated_at) "
                            "VALUES ('") +
                p.id + "', 'Alt', '" + c.player + "', " + (p.active ? "1" : "0") + ", " + (p.archived ? "1" : "0") +
                ", '" + p.createdAt + "', '" + p.createdAt + "')");
        }
        EXPECT_EQ(ingest(dink("LOGIN", "{}", c.player, c.player), recent(0)).profileID, std::string(c.expected));
    }
}

TEST_F(EventsTest, RecentEventsAndUnmatchedNames) {
    // The first four events are unmatched Dink events in two spellings. The other three are a
    // blank name, a match for p1 and an unmatched event from Connect.
    ingest(dink("LOGIN", "{}", "a", "Foo Bar"), recent(10));
    ingest(dink("LOGIN", "{}", "b", "Foo Bar"), recent(20));
    ingest(dink("LOGIN", "{}", "c", "Foo Bar"), recent(30));
    ingest(dink("LOGIN", "{}", "d", "foo bar"), recent(40));
    ingest(dink("LOGIN", "{}", "e", "   "), recent(50));
    ingest(dink("LOGIN", "{}", "f"), recent(60));
    ingest(telemetry("g", "X", "{}", "Foo Bar"), recent(70), PlayerEventSource::runeLiteConnect);

    const auto summaries = store->fetchUnmatchedRSNSummaries(10);
    ASSERT_EQ(summaries.size(), 2U);
    // Summaries group by exact spelling and put the newest first: foo bar has one event at 40, Foo
    // Bar three with the last at 30. The blank name and the Connect event are left out.
    EXPECT_EQ(summaries[0], (UnmatchedRSNSummary{"foo bar", 1, recent(40)}));
    EXPECT_EQ(summaries[1], (UnmatchedRSNSummary{"Foo Bar", 3, recent(30)}));
    EXPECT_TRUE(store->fetchUnmatchedRSNSummaries(-1).empty());
    EXPECT_EQ(store->countUnmatchedRSNEvents({}), 4);
    // The argument lists normalised names to leave out. Both spellings reduce to foobar, so the 4
    // drop to 0.
    EXPECT_EQ(store->countUnmatchedRSNEvents({"foobar"}), 0);

    // No profile means events of all profiles and of none, newest first: g at 70, then f at 60.
    const auto recentEvents = store->fetchRecentEvents(std::nullopt, 2);
    ASSERT_EQ(recentEvents.size(), 2U);
    EXPECT_EQ(recentEvents[0].externalID, "g");
    EXPECT_EQ(recentEvents[1].externalID, "f");
    EXPECT_EQ(store->fetchRecentEvents(std::string("p1"), 10).size(), 1U);
    EXPECT_TRUE(store->fetchRecentEvents(std::nullopt, -3).empty());

    // A blank RSN is left out of the lists but attached by an empty key.
    EXPECT_EQ(store->rematchUnmatchedEvents("", "p1"), 1);
    // One normalised key attaches both spellings, 3 and 1.
    EXPECT_EQ(store->rematchUnmatchedEvents("foobar", "p1"), 4);
    EXPECT_EQ(store->countUnmatchedRSNEvents({}), 0);
    EXPECT_EQ(count("event", "profile_id IS NULL"), "1");  // the Connect event stays unmatched
}

TEST_F(EventsTest, RematchingAppliesWhatTheEventsMissedOnce) {
    // Events for a player who has no profile yet, so what needs an owner has to wait for the
    // rematch.
    const auto stranger = [&](const std::string& type, const std::string& extra, const std::string& id, int t) {
        return ingest(dink(type, extra, id, "Zezima"), recent(t));
    };
    stranger("KILL_COUNT", R"({"boss":"Zulrah","count":5,"time":"PT1M","isPersonalBest":true})", "k1", 0);
    stranger("LOOT", R"({"source":"Zulrah","items":[{"id":1,"name":"Scale","quantity":100,"priceEach":1}]})", "l1", 60);
    stranger("DEATH", R"({"killerName":"Zulrah","valueLost":10})", "d1", 120);
    // Loot is written at once, without an owner, whereas facts aren't written until a profile is
    // known.
    EXPECT_EQ(count("loot", "profile_id IS NULL AND session_id IS NULL"), "1");
    EXPECT_EQ(count("fact"), "0");

    addProfile("p2");
    run("UPDATE profile SET rsn = 'zezima' WHERE id = 'p2'");
    EXPECT_EQ(store->rematchUnmatchedEvents("zezima", "p2"), 3);
    const auto sessions = store->fetchSessions("p2");
    // The three events lie within 120 seconds and so form one session.
    ASSERT_EQ(sessions.size(), 1U);
    EXPECT_EQ(sessions[0].eventCount, 3);
    EXPECT_EQ(count("fact", "profile_id = 'p2' AND fact_key = 'kc' AND value_json = '5'"), "1");
    EXPECT_EQ(store->fetchPersonalBests("p2").size(), 1U);
    const auto loot = store->fetchLoot("p2", 10);
    ASSERT_EQ(loot.size(), 1U);
    EXPECT_EQ(loot[0].sessionID, sessions[0].session.id);
    EXPECT_EQ(store->fetchDeaths("p2", 10).at(0).sessionID, sessions[0].session.id);
    // The ownerless loot row was filled in, not joined by a second one.
    EXPECT_EQ(count("loot"), "1");
    EXPECT_EQ(count("event", "derivation_pending = 0"), "3");

    // Nothing left to attach: nothing applied again.
    EXPECT_EQ(store->rematchUnmatchedEvents("zezima", "p2"), 0);
    EXPECT_EQ(count("fact"), "1");
}

TEST_F(EventsTest, RematchedTelemetryIsFiled) {
    // Unmatched Dink-delivered telemetry: filed once its player has a profile.
    ingest(telemetry("t1", "DEATH", R"({"encounter":"Inferno"})", "Zezima"), recent(0));
    addProfile("p2");
    run("UPDATE profile SET rsn = 'Zezima' WHERE id = 'p2'");
    store->rematchUnmatchedEvents("zezima", "p2");
    ASSERT_EQ(store->fetchAttempts("p2").size(), 1U);
    EXPECT_EQ(store->fetchAttempts("p2")[0].outcome, AttemptOutcome::death);
}

TEST_F(EventsTest, FailedDerivedStepLeavesNoPartialRowsAndKeepsTheEvent) {
    store->queue().withConnection([](sqlite::Connection& db) {
        // Makes each insert into pb fail. A TEMP trigger belongs to the connection that created it
        // and leaves the stored schema alone.
        db.execute("CREATE TEMP TRIGGER fail_pb BEFORE INSERT ON pb BEGIN SELECT RAISE(ABORT, 'forced'); END");
    });
    const auto event = ingest(
        dink("KILL_COUNT", R"({"boss":"Zulrah","count":12,"time":"PT1M","isPersonalBest":true})", "k1"), recent(0));
    // The failure doesn't reach the caller: the event is returned, stored and attached to p1.
    EXPECT_EQ(store->fetchRecentEvents(std::string("p1"), 5), std::vector<RawPlayerEvent>{event});
    // The kc fact goes too, although only the pb insert failed: these derived rows are kept or
    // dropped together.
    EXPECT_EQ(count("fact"), "0");
    EXPECT_EQ(count("pb"), "0");
    // The event stays marked as pending, which shows that its derived rows are still owed.
    EXPECT_EQ(count("event", "derivation_pending = 0"), "0");
    EXPECT_EQ(count("session"), "1");  // the rebuild ran in its own step
}

TEST_F(EventsTest, EveryDinkExampleIsStoredOnce) {
    const auto folder = testing::sharedFolder("fixtures/dink");
    if (!folder) {
        GTEST_SKIP() << "no shared fixtures";
    }
    run("UPDATE profile SET rsn = 'Dink Tester' WHERE id = 'p1'");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // A directory iterator gives no fixed order, and the order sets the receive times.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    int offset = 0;
    // The second round delivers the same files again at later times, since offset keeps growing,
    // and must add nothing.
    for (int round = 0; round < 2; ++round) {
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            // Binary mode keeps line endings as they are, so the payload is the file byte for
            // byte.
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const auto event = ingest(text.str(), recent(offset += 10));
            EXPECT_FALSE(event.hasParseError);
            EXPECT_EQ(event.profileID, std::optional<std::string>("p1"));
        }
    }
    EXPECT_EQ(count("event"), std::to_string(files.size()));
    EXPECT_EQ(count("event", "derivation_pending = 0"), std::to_string(files.size()));
    EXPECT_EQ(count("loot"), "1");
    EXPECT_FALSE(store->fetchPersonalBests("p1", std::string("chambers-of-xeric")).empty());
}

}  // namespace
}  // namespace orvane
