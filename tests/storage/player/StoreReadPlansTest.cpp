// The store reads on the start-up and post roads must seek, not scan: their
// cost has to follow what they return, not the size of the player's history.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/EncounterCatalog.h"
#include "storage/player/MistakeEventStore.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using orvane::testing::TempDirectory;

// This is 14:03:07.123 UTC on 2025-01-31, the same day that the routines read below asks for.
const Instant kStart = Instant(std::chrono::milliseconds(1738332187123));

// The extra text is pasted in as it is, so it must be valid JSON. The player name has to equal the
// profile's rsn for the events to land on p1.
std::string dink(const std::string& type, const std::string& extra) {
    return R"({"playerName":"Plan Tester","type":")" + type + R"(","extra":)" + extra + "}";
}

// Every statement a store operation runs, as prepared.
class StatementLog {
public:
    // SQLite keeps the raw pointer to this object and calls it as each statement on that
    // connection starts to run, so the log must stay at one address while tracing is on.
    explicit StatementLog(SQLitePlayerDatabase& store) : store_(store) {
        store_.queue().withConnection([this](sqlite::Connection& db) {
            sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &StatementLog::record, this);
        });
    }
    // An empty mask and a null callback turn tracing off, so that SQLite holds no pointer to a
    // destroyed log.
    ~StatementLog() {
        store_.queue().withConnection(
            [](sqlite::Connection& db) { sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr); });
    }
    // A copy would not be the object SQLite calls, and its destructor would end the tracing for
    // the original.
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    // Hands over the list and leaves an empty one. The set of seen texts is kept, so a statement
    // already handed over is not reported again.
    std::vector<std::string> take() { return std::exchange(statements_, {}); }

private:
    // Static because SQLite takes a plain C function; the log itself comes back through the
    // context argument.
    static int record(unsigned, void* context, void* statement, void*) {
        auto* log = static_cast<StatementLog*>(context);
        // This is the text with its placeholders unfilled, so a statement run many times with
        // different values counts as one.
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // The set drops repeats while the vector keeps the order of first use.
        if (sql != nullptr && log->seen_.insert(sql).second) {
            log->statements_.emplace_back(sql);
        }
        return 0;
    }

    SQLitePlayerDatabase& store_;
    std::set<std::string> seen_;
    std::vector<std::string> statements_;
};

// The plan lines of one statement, joined by newlines.
std::string planOf(SQLitePlayerDatabase& store, const std::string& sql) {
    // EXPLAIN QUERY PLAN only describes the statement and does not run it, so even an INSERT or
    // DELETE can be planned without changing data, and its placeholders may stay unbound.
    return store.queue().read([&](sqlite::Connection& db) {
        auto plan = db.prepare("EXPLAIN QUERY PLAN " + sql);
        std::string text;
        while (plan.step()) {
            // Every line ends in a newline, which the splitting loop in the test relies on.
            text += plan.text("detail") + "\n";
        }
        return text;
    });
}

// Tells statements that touch rows from the likes of BEGIN and COMMIT, which have no plan worth
// checking. The verb must be in capitals at the very start of the text.
bool readsOrChanges(const std::string& sql) {
    for (const char* verb : {"SELECT", "UPDATE", "DELETE", "INSERT", "WITH"}) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (sql.rfind(verb, 0) == 0) {
            return true;
        }
    }
    return false;
}

class StoreReadPlansTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The profile comes first, so that the events below find their player by name when they
        // are ingested.
        store.createProfile(PlayerProfile{.id = "p1",
                                          .name = "Main",
                                          .rsn = "Plan Tester",
                                          .accountType = AccountType::main,
                                          .isActive = true,
                                          .isArchived = false,
                                          .createdAt = kStart,
                                          .updatedAt = kStart});
        // Two sessions of mixed events, so every derived table has rows.
        const std::vector<std::string> payloads = {
            dink("KILL_COUNT", R"({"boss":"Zulrah","count":10})"),
            dink(
                "LOOT",
                R"({"source":"Zulrah","items":[{"id":12934,"name":"Zulrah's scales","quantity":100,"priceEach":150}]})"),
            dink("DEATH", R"({"killerName":"Zulrah","valueLost":100})"),
            dink("LEVEL", R"({"levelledSkills":{"Attack":60}})"),
            dink("KILL_COUNT", R"({"boss":"Zulrah","count":11})"),
        };
        for (std::size_t i = 0; i < payloads.size(); ++i) {
            // The first three events fall at 0, 5 and 10 minutes, the other two at 3 h 3 min and 3
            // h 4 min. The long pause is what splits them into two sessions.
            const auto gap = i < 3 ? std::chrono::minutes(5 * i) : std::chrono::hours(3) + std::chrono::minutes(i);
            store.ingestEvent(PlayerEventSource::dink, payloads[i], kStart + gap);
        }
    }

    // Declared before the store, so it is destroyed after it and the database is closed before its
    // directory goes.
    TempDirectory dir;
    SQLitePlayerDatabase store{dir / "player.db", dir / "Backups", kStart};
};

// Each case: one operation of the start-up or post road, and plan text that
// must show among its statements' plans. No plan line of any of its
// statements may walk a whole table or index ("SCAN"), bar the tables
// named, which hold a handful of rows per player whatever the history.
TEST_F(StoreReadPlansTest, StartUpAndPostReadsSeek) {
    struct Case {
        const char* name;
        std::function<void(SQLitePlayerDatabase&)> run;
        std::vector<std::string> mustShow;
        std::set<std::string> smallTables = {};
    };
    // Counts 10 and 11 are already stored, so 12 is a new highest value and the post takes the
    // path that records progress.
    const std::string later =
        R"({"playerName":"Plan Tester","type":"KILL_COUNT","extra":{"boss":"Zulrah","count":12}})";
    const Case cases[] = {
        {"sessions read their stored counts, counting no events",
         [](auto& s) { s.fetchSessions("p1"); },
         {"SEARCH session USING INDEX session_profile_started (profile_id=?)"}},
        {"boosted levels read each skill's newest reading",
         [](auto& s) {
             // The "entity_key>?" in the expected plan is a jump from one skill to the next, so
             // the cost follows the number of skills and not the number of readings.
             s.fetchNewestIntegerFactsForEntityType("p1", "skill", "level");
             s.fetchNewestIntegerFactsForEntityType("p1", "skill", "boosted_level");
         },
         {"SEARCH fact USING COVERING INDEX fact_integer_values (profile_id=? AND entity_type=? AND fact_key=? AND "
          "entity_key>?)",
          "SEARCH fact USING INDEX fact_lookup (profile_id=? AND entity_type=? AND entity_key=? AND fact_key=?)"}},
        {"recent events",
         [](auto& s) { s.fetchRecentEvents(std::string("p1"), 300); },
         {"SEARCH event USING INDEX event_profile_received (profile_id=?)"}},
        {"loot", [](auto& s) { s.fetchLoot("p1", 300); }, {"SEARCH loot USING INDEX loot_profile_at (profile_id=?)"}},
        {"deaths",
         [](auto& s) { s.fetchDeaths("p1", 300); },
         {"SEARCH death USING INDEX death_profile_at (profile_id=?)"}},
        {"personal bests", [](auto& s) { s.fetchPersonalBests("p1"); }, {"pb_profile_boss"}},
        {"goals, routines, timers, notes",
         [](auto& s) {
             // Index names are enough as expected text here; that no table is walked is checked
             // for every case anyway.
             s.fetchGoals("p1");
             s.fetchRoutines("p1", "2025-01-31");
             s.fetchActiveGrowTimers("p1");
             s.fetchNotes("p1");
         },
         {"goal_profile_state", "routine_profile", "timer_profile_ready", "note_profile"}},
        {"completion facts and the latest audit",
         [](auto& s) {
             s.fetchResolvedCompletionFacts("p1", "quest");
             s.fetchLatestAuditReport("p1");
         },
         {"SEARCH fact USING INDEX fact_integer_values (profile_id=? AND entity_type=? AND fact_key=?)",
          "SEARCH audit_report USING INDEX audit_report_profile (profile_id=?)"}},
        {"boss kill counts read each boss's highest value, one seek per boss",
         [](auto& s) { s.fetchHighestIntegerFactPerEntity("p1", "boss", "kc"); },
         {"SEARCH fact USING COVERING INDEX fact_integer_values (profile_id=? AND entity_type=? AND fact_key=? AND "
          "entity_key>?)",
          "SEARCH fact USING INDEX fact_integer_values (profile_id=? AND entity_type=? AND fact_key=? AND "
          "entity_key=?)"}},
        {"a money-making method's session sums read its NPCs' loot from the index",
         [](auto& s) {
             // The plan must seek once per NPC name within the profile. The autoindex is the one
             // SQLite itself makes for a key, and "s" and "l" are aliases used in the query.
             s.lootSessionStats("p1", {"Zulrah", "Vorkath"}, std::string("zulrah"));
         },
         {"SEARCH loot USING COVERING INDEX loot_profile_npc_value (profile_id=? AND npc_name=? AND session_id>?)",
          "SEARCH session USING INDEX session_profile_started (profile_id=?)",
          "SEARCH s USING INDEX sqlite_autoindex_session_1 (id=?)", "SEARCH l USING INDEX loot_session (session_id=?)"},
         {"session_label"}},
        {"the attempts page counts the profile's mistakes from its index",
         [](auto& s) { s.fetchMistakeEventCounts("p1"); },
         {"SEARCH mistake_event USING INDEX mistake_event_profile_kind (profile_id=?)"}},
        {"profiles and hiscores",
         [](auto& s) {
             // Listing all profiles has to walk the profile table, which is why it is named as
             // small.
             s.fetchProfiles();
             s.fetchHiscoreSnapshots("p1");
             s.settingValue("dink.listenerPort");
         },
         {"SEARCH hiscore_snapshot USING INDEX hiscore_snapshot_profile_fetched (profile_id=?)"},
         {"profile"}},
        {"captures, bank, attempts and practice results",
         [](auto& s) {
             s.fetchInventorySnapshots("p1", 50);
             s.fetchGearSnapshots("p1", 50);
             s.fetchBankSnapshots("p1", std::nullopt, 50);
             s.fetchAttempts("p1");
             // No plan text is required for this read, but its statements still fall under the
             // rule against scans.
             s.fetchSimResults("p1", std::optional<std::string>{}, 50);
             s.fetchWatchlist("p1");
         },
         {"inventory_snapshot_profile_at", "gear_snapshot_profile_at", "bank_snapshot_profile_at",
          "attempt_profile_encounter_at", "watchlist_profile"}},
        {"a post: the ingest of a later kill count",
         [&](auto& s) { s.ingestEventWithOutcome(PlayerEventSource::dink, later, kStart + std::chrono::hours(4)); },
         {"fact_newest_per_source", "event_profile_received", "session_profile_started",
          "SEARCH event USING COVERING INDEX event_profile_received (profile_id=? AND received_at>? AND "
          "received_at<?)"},
         {"profile"}},
        {"a companion post reads back only the attempts it touched, their mistakes and the death suggestions",
         [](auto& s) {
             // The reads after it need the id of a real attempt, so the insert is part of the
             // operation and its own statements are checked too.
             const auto attempt = s.insertManualAttempt("p1", "inferno", AttemptOutcome::death, 6, 600, std::nullopt,
                                                        kStart + std::chrono::hours(5), "plan-attempt");
             s.fetchAttemptDetail(attempt.id);
             s.mistakeEventStore()->attemptIDsForTelemetryEvents({"telemetry-1"});
             s.mistakeEventStore()->fetchMistakeEventsForAttempt(attempt.id);
             s.fetchDeathAttemptSuggestions("p1", EncounterCatalog::bundled());
         },
         {"SEARCH attempt USING INDEX sqlite_autoindex_attempt_1 (id=?)", "attempt_event",
          "SEARCH mistake_event USING INDEX"},
         {"profile"}},
        {"unknown names after a post",
         [](auto& s) {
             s.countUnmatchedRSNEvents({});
             s.fetchUnmatchedRSNSummaries(20);
         },
         {"event_unmatched"}},
    };

    // All cases share one store and run in order, so what the posting cases write is still there
    // for the ones after them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> statements;
        {
            // The inner block ends the tracing before any plan is asked for, so the log holds only
            // what the operation itself ran.
            StatementLog log(store);
            c.run(store);
            statements = log.take();
        }
        std::string plans;
        for (const auto& sql : statements) {
            if (!readsOrChanges(sql)) {
                continue;
            }
            const auto plan = planOf(store, sql);
            plans += plan;
            std::size_t start = 0;
            while (start < plan.size()) {
                // A newline is always found, because planOf ends every line with one; the next
                // line starts just after it.
                const auto end = plan.find('\n', start);
                const auto line = plan.substr(start, end - start);
                start = end + 1;
                // SQLite prints "SCAN CONSTANT ROW" for a select that reads no table, so that line
                // costs nothing and is let through.
                if (line.rfind("SCAN ", 0) != 0 || line == "SCAN CONSTANT ROW") {
                    continue;
                }
                // Skips the five characters of "SCAN " and stops at the next space: "SCAN profile
                // USING INDEX x" gives "profile". Without a further space the rest of the line is
                // taken. If the query uses an alias, this is the alias.
                const auto table = line.substr(5, line.find(' ', 5) - 5);
                EXPECT_TRUE(c.smallTables.contains(table)) << line << "\n  in: " << sql;
            }
        }
        for (const auto& text : c.mustShow) {
            // The plans of all the operation's statements are searched together, so any one of
            // them may supply the text.
            EXPECT_NE(plans.find(text), std::string::npos) << "missing plan text: " << text << "\n" << plans;
        }
    }
}

}  // namespace
}  // namespace orvane
