/*
 * Checks that the player database's schema itself refuses bad rows, cleans up after deletes and
 * announces changes. Each test opens a fresh store in its own temporary directory and stores one
 * profile row, then works in raw SQL, so the results come from the tables and not from
 * higher-level methods. Writes go through the store's queue, where a failing statement surfaces as
 * SqliteError, and reads come back as text. The last test uses that same queue to show which
 * writes reach a change observer.
 */
#include <gtest/gtest.h>

#include "storage/player/PlayerStoreFixture.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

using orvane::testing::column;

class PlayerDatabaseConstraintsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<SQLitePlayerDatabase>(dir / "player.db", dir / "Backups", Instant{});
        // The goals, snapshots and attempts in these tests refer to profile p1, so this row has to
        // be stored before them.
        run(orvane::testing::kProfileRow);
    }
    void run(const std::string& sql) {
        // Several statements may share one string. They run inside a single queue write, which the
        // observer test relies on for its rollback check.
        store->queue().write([&](sqlite::Connection& db) { db.execute(sql); });
    }
    std::vector<std::string> query(const std::string& sql) {
        return store->queue().read([&](sqlite::Connection& db) { return column(db, sql); });
    }

    // Members are destroyed in reverse order, so the store goes before the directory that holds
    // its file. Keep this order.
    orvane::testing::TempDirectory dir;
    std::unique_ptr<SQLitePlayerDatabase> store;
};

TEST_F(PlayerDatabaseConstraintsTest, RefusedRows) {
    // These rows must be accepted first: the refused statements below collide with them or refer
    // to them.
    run(R"SQL(
        INSERT INTO hiscore_snapshot VALUES ('s1', 'p1', 't', 'e', '{}');
        INSERT INTO hiscore_skill VALUES ('s1', 'Attack', NULL, 1, 0);
        INSERT INTO attempt (id, profile_id, encounter_slug, started_at, source) VALUES ('a1', 'p1', 'fight-caves', 't', 'manual');
    )SQL");
    // Each statement breaks a rule of its own: a repeat of the stored skill row with 2 in place of
    // 1, a profile that still has dependants, an unknown profile, an account type outside the
    // permitted set, a quantity of 0, an amount of -1, and a prayer impact whose correct is NULL.
    const char* refused[] = {
        "INSERT INTO hiscore_skill VALUES ('s1', 'Attack', NULL, 2, 0)",
        "DELETE FROM profile WHERE id = 'p1'",
        "INSERT INTO goal (id, profile_id, type, title, target_json, created_at) VALUES ('g', 'nobody', 'custom', 't', "
        "'{}', 't')",
        "INSERT INTO profile (id, name, account_type, created_at, updated_at) VALUES ('p2', 'x', 'pure', 't', 't')",
        "INSERT INTO attempt_supply (id, attempt_id, event_id, quantity) VALUES ('x', 'a1', 'e', 0)",
        "INSERT INTO attempt_death_hit (id, attempt_id, event_id, ordinal, occurred_at, source, amount) "
        "VALUES ('x', 'a1', 'e', 0, 't', 's', -1)",
        "INSERT INTO attempt_prayer_impact (id, attempt_id, event_id, ordinal, occurred_at, source, correct) "
        "VALUES ('x', 'a1', 'e', 0, 't', 's', NULL)",
    };
    for (const char* sql : refused) {
        EXPECT_THROW(run(sql), sqlite::SqliteError) << sql;
    }
    // The near misses are valid: a death hit may have amount 0, where -1 was refused, and a NULL
    // correct, which a prayer impact may not. Reusing id x also shows that the refused death hit
    // left no row behind.
    run("INSERT INTO attempt_death_hit (id, attempt_id, event_id, ordinal, occurred_at, source, amount, correct) "
        "VALUES ('x', 'a1', 'e', 0, 't', 's', 0, NULL)");
}

TEST_F(PlayerDatabaseConstraintsTest, ProfileWithGoalsCannotBeDeleted) {
    run("INSERT INTO goal (id, profile_id, type, title, target_json, created_at) VALUES ('g', 'p1', 'custom', 't', "
        "'{}', 't')");
    EXPECT_THROW(run("DELETE FROM profile WHERE id = 'p1'"), sqlite::SqliteError);
    EXPECT_EQ(query("SELECT COUNT(*) FROM profile"), (std::vector<std::string>{"1"}));
}

TEST_F(PlayerDatabaseConstraintsTest, DeletesCascadeToOwnedRows) {
    // Parents are inserted before the rows that refer to them, because foreign keys are checked as
    // rows go in.
    run(R"SQL(
        INSERT INTO bank_snapshot VALUES ('b1', 'p1', 'e1', 't', 'dink', 1, 1, 0, 100);
        INSERT INTO bank_snapshot_item VALUES ('b1', 995, 100, 1, 100);
        INSERT INTO gear_snapshot VALUES ('g1', 'p1', 'e2', 't', 'connect', 1);
        INSERT INTO gear_snapshot_item VALUES ('g1', 3, 4151, 1);
        INSERT INTO session (id, profile_id, started_at) VALUES ('s1', 'p1', 't');
        INSERT INTO session_label VALUES ('s1', 'vorkath', NULL);
        INSERT INTO attempt (id, profile_id, encounter_slug, started_at, source) VALUES ('a1', 'p1', 'inferno', 't', 'connect');
        INSERT INTO attempt_event VALUES ('ae', 'a1', 'e3', 'WAVE_START', 't', '{}');
        INSERT INTO attempt_split VALUES ('as', 'a1', 'e4', 1, 'Wave 1', 1000);
        INSERT INTO attempt_damage VALUES ('ad', 'a1', 'e5', 'Jal-Xil', 12);
        INSERT INTO attempt_supply VALUES ('su', 'a1', 'e6', 3024, 'Super restore(4)', 1, 1);
        INSERT INTO attempt_prayer_impact VALUES ('pi', 'a1', 'e7', 0, 't', 1, 'Jal-Xil', 'ranged', 'protect_from_missiles', NULL, 0);
        INSERT INTO attempt_death_hit VALUES ('dh', 'a1', 'e8', 0, 't', 1, 'Jal-Xil', 40, 'ranged', NULL, NULL, NULL);
        INSERT INTO mistake_event VALUES ('m1', 'p1', 'wrong_prayer', 'a1', NULL, 'inferno', 1, 5, 't', '{}', 1);
    )SQL");
    // Only the four parent rows are deleted by name, so whatever disappears from the child tables
    // went through a cascade.
    run("DELETE FROM bank_snapshot WHERE id = 'b1'; DELETE FROM gear_snapshot WHERE id = 'g1'; "
        "DELETE FROM session WHERE id = 's1'; DELETE FROM attempt WHERE id = 'a1'");
    const char* emptied[] = {"bank_snapshot_item", "gear_snapshot_item",    "session_label",
                             "attempt_event",      "attempt_split",         "attempt_damage",
                             "attempt_supply",     "attempt_prayer_impact", "attempt_death_hit"};
    for (const char* table : emptied) {
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), (std::vector<std::string>{"0"})) << table;
    }
    // A mistake outlives its attempt and keeps the old id: it is neither deleted with the attempt
    // nor set to NULL.
    EXPECT_EQ(query("SELECT attempt_id FROM mistake_event"), (std::vector<std::string>{"a1"}));
}

TEST_F(PlayerDatabaseConstraintsTest, ObserversHearCommittedWritesOnly) {
    auto stream = store->observeChanges();
    // A new stream already holds one element. It is taken here so that the checks below see just
    // what later calls cause.
    ASSERT_TRUE(stream->tryNext().has_value());
    query("SELECT * FROM profile");
    EXPECT_FALSE(stream->tryNext().has_value());
    run("UPDATE profile SET name = 'Renamed' WHERE id = 'p1'");
    EXPECT_TRUE(stream->tryNext().has_value());
    EXPECT_FALSE(stream->tryNext().has_value());
    // The UPDATE is valid by itself, but the INSERT after it fails, so the whole write is undone.
    // No element arrives, and the name is still Renamed rather than x.
    EXPECT_THROW(run("UPDATE profile SET name = 'x'; INSERT INTO profile (id) VALUES ('bad')"), sqlite::SqliteError);
    EXPECT_FALSE(stream->tryNext().has_value());
    EXPECT_EQ(query("SELECT name FROM profile"), (std::vector<std::string>{"Renamed"}));
}

}  // namespace
}  // namespace orvane
