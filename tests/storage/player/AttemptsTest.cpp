/*
 * Exercises the two ways a combat attempt reaches the player store: a manual insert, which writes
 * the attempt with one MANUAL event, and ingested telemetry, which opens, extends and closes
 * attempts as events arrive. Results are read back through the attempt list and the attempt
 * detail, or straight from the tables. The telemetry tests depend on ingestion order, because an
 * event is filed against the attempt that earlier events left open.
 */
#include <gmock/gmock.h>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/player/EventStoreTest.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

using testing::EventStoreTest;

class AttemptsTest : public EventStoreTest {};

// Every case passes the same instant, 12:10. For a finished attempt it is the end, and the start
// is worked out backwards: 600 seconds earlier gives 12:00. For one in progress it is the start
// and there is no end. Without a usable duration, as with -5, start and end are equal.
TEST_F(AttemptsTest, ManualAttemptTimesAndPayload) {
    struct Case {
        const char* name;
        AttemptOutcome outcome;
        std::optional<std::int64_t> wave;
        std::optional<std::int64_t> duration;
        std::optional<std::string> notes;
        const char* start;
        std::optional<std::string> end;
        Json payload;
    };
    // The payload holds only the values that were given: a missing wave, a negative duration or
    // notes that are blank after trimming leave out the key. Notes are stored trimmed, so "  good
    // run\n" becomes "good run".
    const Case cases[] = {
        {"finished with a duration ends at the given time",
         AttemptOutcome::completed,
         63,
         600,
         "  good run\n",
         "2025-03-01T12:00:00.000Z",
         "2025-03-01T12:10:00.000Z",
         {{"encounter", "the-inferno"},
          {"outcome", "completed"},
          {"wave", 63},
          {"durationSeconds", 600},
          {"notes", "good run"}}},
        {"in progress starts at the given time and keeps its duration",
         AttemptOutcome::inProgress,
         std::nullopt,
         600,
         std::nullopt,
         "2025-03-01T12:10:00.000Z",
         std::nullopt,
         {{"encounter", "the-inferno"}, {"outcome", "in_progress"}, {"durationSeconds", 600}}},
        {"negative duration counts as none; blank notes are left out",
         AttemptOutcome::death,
         std::nullopt,
         -5,
         " \n\t ",
         "2025-03-01T12:10:00.000Z",
         "2025-03-01T12:10:00.000Z",
         {{"encounter", "the-inferno"}, {"outcome", "death"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the case's index, giving a-0, a-1 and a-2. The ids must differ
        // because all cases write to the same store.
        const auto id = std::string("a-") + std::to_string(&c - cases);
        const auto attempt = store->insertManualAttempt("p1", "The Inferno", c.outcome, c.wave, c.duration, c.notes,
                                                        at("2025-03-01T12:10:00.000Z"), id);
        EXPECT_EQ(attempt.encounterSlug, "the-inferno");
        EXPECT_EQ(attempt.source, "manual");
        EXPECT_EQ(attempt.startedAt, at(c.start));
        EXPECT_EQ(attempt.endedAt, c.end ? std::optional(at(*c.end)) : std::nullopt);
        EXPECT_EQ(attempt.deepestWave, c.wave);

        const auto detail = store->fetchAttemptDetail(id);
        ASSERT_TRUE(detail);
        // The attempt returned by the insert has to equal the one read back, so callers may use it
        // without fetching again.
        EXPECT_EQ(detail->attempt, attempt);
        ASSERT_EQ(detail->events.size(), 1U);
        EXPECT_EQ(detail->events[0].type, "MANUAL");
        // The event id is derived from the attempt id, which keeps it unique for as long as
        // attempt ids are.
        EXPECT_EQ(detail->events[0].eventID, "manual-" + id);
        // The event keeps the given instant even where the attempt's start was moved back by the
        // duration.
        EXPECT_EQ(detail->events[0].occurredAt, at("2025-03-01T12:10:00.000Z"));
        EXPECT_EQ(json::parse(detail->events[0].payloadJSON), c.payload);
        // Parsed equality ignores spacing, so the raw text is compared as well to pin exactly what
        // is stored.
        EXPECT_EQ(detail->events[0].payloadJSON, c.payload.dump());
        EXPECT_TRUE(detail->splits.empty() && detail->damage.empty() && detail->supplies.empty() &&
                    detail->prayerImpacts.empty() && detail->deathHits.empty());
    }
}

// The two failures come from different layers: SQLite refuses the unknown profile, while notes
// that are not valid UTF-8 raise the store's own error. In both cases the attempt and its event
// must be absent together.
TEST_F(AttemptsTest, ManualAttemptFailuresWriteNothing) {
    EXPECT_THROW(store->insertManualAttempt("nobody", "Inferno", AttemptOutcome::completed, 1, 1, std::nullopt,
                                            at("2025-03-01T12:00:00.000Z"), "a1"),
                 sqlite::SqliteError);
    EXPECT_THROW(store->insertManualAttempt("p1", "Inferno", AttemptOutcome::completed, 1, 1, std::string("\xff\xfe"),
                                            at("2025-03-01T12:00:00.000Z"), "a2"),
                 PlayerDatabaseError);
    EXPECT_EQ(count("attempt"), "0");
    EXPECT_EQ(count("attempt_event"), "0");
}

// Attempts b and c start at the same instant, so the higher id comes first. Attempt a has the
// lowest id but starts an hour later and still leads, which shows that the start time outranks the
// id.
TEST_F(AttemptsTest, ListsNewestFirstAndComparesSlugsExactly) {
    const auto start = at("2025-03-01T12:00:00.000Z");
    store->insertManualAttempt("p1", "Inferno", AttemptOutcome::inProgress, {}, {}, {}, start, "b");
    store->insertManualAttempt("p1", "Inferno", AttemptOutcome::inProgress, {}, {}, {}, start, "c");
    store->insertManualAttempt("p1", "Fight Caves", AttemptOutcome::inProgress, {}, {}, {},
                               start + std::chrono::hours(1), "a");
    const auto ids = [](const std::vector<CombatAttempt>& list) {
        std::vector<std::string> out;
        for (const auto& a : list)
            out.push_back(a.id);
        return out;
    };
    EXPECT_THAT(ids(store->fetchAttempts("p1")), ::testing::ElementsAre("a", "c", "b"));
    EXPECT_THAT(ids(store->fetchAttempts("p1", std::string("inferno"))), ::testing::ElementsAre("c", "b"));
    // Names are turned into slugs on insert, but the filter is compared as given, so "Inferno"
    // finds nothing where "inferno" finds two.
    EXPECT_TRUE(store->fetchAttempts("p1", std::string("Inferno")).empty());
    EXPECT_FALSE(store->fetchAttemptDetail("unknown"));
}

// In each child table the row expected first is inserted second, so returning rows in insertion
// order would fail. For supplies and damage it is the row with the larger quantity or amount; for
// death hits it is the one with the lower ordinal.
TEST_F(AttemptsTest, DetailOrdersChildRowsAndRejectsBadStoredValues) {
    store->insertManualAttempt("p1", "inferno", AttemptOutcome::inProgress, {}, {}, {}, at("2025-03-01T12:00:00.000Z"),
                               "a1");
    run("INSERT INTO attempt_supply (id, attempt_id, event_id, item_id, item_name, quantity, wave) VALUES "
        "('s1', 'a1', 'e', 1, NULL, 1, 1), ('s2', 'a1', 'e', NULL, 'Brew', 2, NULL)");
    run("INSERT INTO attempt_damage (id, attempt_id, event_id, source, amount) VALUES "
        "('d1', 'a1', 'e', 'a', 3), ('d2', 'a1', 'e', 'b', 9)");
    run("INSERT INTO attempt_death_hit (id, attempt_id, event_id, ordinal, occurred_at, source, amount, correct) "
        "VALUES ('h1', 'a1', 'e', 1, '2025-03-01T12:00:00.000Z', 'x', 1, NULL), "
        "('h0', 'a1', 'e', 0, '2025-03-01T12:00:00.000Z', 'x', 1, 0)");
    const auto detail = store->fetchAttemptDetail("a1");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->supplies[0].id, "s2");
    EXPECT_EQ(detail->damage[0].id, "d2");
    ASSERT_EQ(detail->deathHits.size(), 2U);
    // A stored 0 means a wrong prayer and NULL means not known; the two must stay distinct when
    // read.
    EXPECT_EQ(detail->deathHits[0].correct, std::optional(false));
    EXPECT_EQ(detail->deathHits[1].correct, std::nullopt);

    // The column's check constraint would refuse "won", so checks are switched off to plant it.
    // Reading must then throw an error that names the field and the value, not map it to some
    // outcome.
    run("PRAGMA ignore_check_constraints = ON; UPDATE attempt SET outcome = 'won' WHERE id = 'a1'");
    try {
        store->fetchAttempts("p1");
        FAIL() << "expected an error";
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("attempt outcome", "won"));
    }
}

// Plays one attempt from start to death, a second apart, then replays its last event in two forms
// to show that nothing is filed twice.
TEST_F(AttemptsTest, TelemetryScriptFilesOneAttempt) {
    const auto t0 = recent(0);
    const std::vector<std::string> script{
        telemetry("t1", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})"),
        telemetry("t2", "WAVE", R"({"encounter":"Inferno","wave":12,"elapsedMs":95000})"),
        telemetry("t3", "DEATH",
                  R"({"encounter":"Inferno","wave":12,"lastHits":[{"source":"a","amount":1},)"
                  R"({"source":"b","amount":2},{"source":"c","amount":3,"correctPrayer":true},)"
                  R"({"source":"d","amount":4},{"source":"e","amount":5,"correctPrayer":false}]})"),
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        ingest(script[i], t0 + std::chrono::seconds(i), PlayerEventSource::runeLiteConnect);
    }
    const auto attempts = store->fetchAttempts("p1");
    ASSERT_EQ(attempts.size(), 1U);
    EXPECT_EQ(attempts[0].outcome, AttemptOutcome::death);
    // The third event, at t0 plus 2 seconds, is the death, and its time closes the attempt.
    EXPECT_EQ(attempts[0].endedAt, t0 + std::chrono::seconds(2));
    EXPECT_EQ(attempts[0].deepestWave, 12);
    EXPECT_EQ(attempts[0].source, "runelite_connect");

    const auto detail = *store->fetchAttemptDetail(attempts[0].id);
    ASSERT_EQ(detail.splits.size(), 1U);
    EXPECT_EQ(detail.splits[0].label, "Wave 12");
    // The ordinal is the wave number, not a position in the list. The death also names wave 12 but
    // adds no split of its own.
    EXPECT_EQ(detail.splits[0].ordinal, 12);
    EXPECT_EQ(detail.splits[0].elapsedMilliseconds, 95000);
    // All five last hits become damage rows, since the attempt had none before. Only the final
    // three, c, d and e, are kept as death hits, and they are renumbered from 0.
    EXPECT_EQ(detail.damage.size(), 5U);
    ASSERT_EQ(detail.deathHits.size(), 3U);
    for (std::int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(detail.deathHits[static_cast<std::size_t>(i)].ordinal, i);
    }
    EXPECT_EQ(detail.deathHits[0].source, "c");
    EXPECT_EQ(detail.deathHits[2].correct, std::optional(false));
    // Of the five hits only c and e say whether the prayer was correct, which matches the two
    // impacts.
    EXPECT_EQ(detail.prayerImpacts.size(), 2U);
    EXPECT_EQ(detail.events.size(), 3U);

    // The journal copy of an event already posted, and a new event reusing a filed telemetry id.
    const auto before = query("SELECT * FROM attempt_damage ORDER BY id");
    ingest(script[2], t0 + std::chrono::seconds(10), PlayerEventSource::runeLiteJournal);
    // The text differs from the filed death, so only the reused id t3 can reveal the repeat. If it
    // were filed, hit z would add a damage row.
    ingest(telemetry("t3", "DEATH", R"({"encounter":"Inferno","lastHits":[{"source":"z","amount":9}]})") + " ",
           t0 + std::chrono::seconds(11), PlayerEventSource::dink);
    EXPECT_EQ(query("SELECT * FROM attempt_damage ORDER BY id"), before);
    EXPECT_EQ(count("attempt_event"), "3");
    EXPECT_EQ(store->fetchAttempts("p1"), attempts);
}

// Follows the life cycle across several attempts: a new start abandons the open one, later events
// join the newest, and a death or completion closes it.
TEST_F(AttemptsTest, TelemetryOpensJoinsAndCloses) {
    const auto t0 = recent(0);
    const auto connect = PlayerEventSource::runeLiteConnect;
    ingest(telemetry("t1", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})"), t0, connect);
    ingest(telemetry("t2", "WAVE", R"({"encounter":"Inferno","wave":-1})"), t0 + std::chrono::seconds(1), connect);
    ingest(telemetry("t3", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})"), t0 + std::chrono::seconds(5), connect);
    auto attempts = store->fetchAttempts("p1");
    ASSERT_EQ(attempts.size(), 2U);
    // The list is newest first, so index 1 is the first attempt. The second start, at t0 plus 5
    // seconds, closed it as abandoned at that same time.
    EXPECT_EQ(attempts[1].outcome, AttemptOutcome::abandoned);
    EXPECT_EQ(attempts[1].endedAt, t0 + std::chrono::seconds(5));
    // Wave -1 is not accepted as a wave: it sets no deepest wave and writes no split.
    EXPECT_EQ(attempts[1].deepestWave, std::nullopt);
    EXPECT_EQ(attempts[0].outcome, AttemptOutcome::inProgress);
    EXPECT_EQ(count("attempt_split"), "0");

    // A second split for a wave already reached; a death with hits on an attempt that has damage.
    ingest(telemetry("t4", "WAVE", R"({"encounter":"Inferno","wave":3,"damage":[{"source":"a","amount":2}]})"),
           t0 + std::chrono::seconds(6), connect);
    ingest(telemetry("t5", "WAVE_COMPLETED", R"({"encounter":"Inferno","wave":3})"), t0 + std::chrono::seconds(7),
           connect);
    ingest(telemetry("t6", "SUPPLY_USED", R"({"encounter":"Inferno","wave":2,"items":[{"name":"Brew","quantity":2}]})"),
           t0 + std::chrono::seconds(8), connect);
    ingest(telemetry("t7", "DEATH", R"({"encounter":"Inferno","lastHits":[{"source":"b","amount":7}]})"),
           t0 + std::chrono::seconds(9), connect);
    const auto detail = *store->fetchAttemptDetail(attempts[0].id);
    // The supply event for wave 2 arrives after wave 3 and must not lower the deepest wave, though
    // its own row keeps wave 2.
    EXPECT_EQ(detail.attempt.deepestWave, 3);
    EXPECT_EQ(detail.splits.size(), 2U);
    // Event t4 had already filed damage, so the death's last hit becomes a death hit but no
    // further damage row. In the script test above, where there was no earlier damage, the last
    // hits were filed as both.
    EXPECT_EQ(detail.damage.size(), 1U);
    EXPECT_EQ(detail.deathHits.size(), 1U);
    ASSERT_EQ(detail.supplies.size(), 1U);
    EXPECT_EQ(detail.supplies[0].wave, 2);
    EXPECT_EQ(detail.supplies[0].quantity, 2);

    // Completion after the attempt closed opens a new one and closes it at once.
    ingest(telemetry("t8", "ATTEMPT_COMPLETED", R"({"encounter":"Inferno"})"), t0 + std::chrono::seconds(20), connect);
    attempts = store->fetchAttempts("p1");
    ASSERT_EQ(attempts.size(), 3U);
    EXPECT_EQ(attempts[0].outcome, AttemptOutcome::completed);
    // The same event, t8, opens and closes this attempt, so both times are t0 plus 20 seconds.
    EXPECT_EQ(attempts[0].startedAt, attempts[0].endedAt);
}

// With no matching profile the raw event is still kept, but no attempt is derived from it.
TEST_F(AttemptsTest, TelemetryWithoutProfileRecordsNothing) {
    ingest(telemetry("t1", "DEATH", R"({"encounter":"Inferno"})", "Stranger"), recent(0),
           PlayerEventSource::runeLiteConnect);
    EXPECT_EQ(count("attempt"), "0");
    EXPECT_EQ(count("event"), "1");
}

}  // namespace
}  // namespace orvane
