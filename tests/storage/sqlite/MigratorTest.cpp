/*
 * Runs the migrator against real SQLite files to check that steps run in registration order, that
 * a step already recorded is not run again, and that a failing step leaves the earlier ones in
 * place. Each test opens a database in its own temporary folder, registers steps on a local
 * Migrator, then compares the recorded identifiers with the tables or rows really present.
 */
#include "storage/sqlite/Migrator.h"

#include <gtest/gtest.h>

#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"
#include "support/TempDirectory.h"

namespace orvane::sqlite {
namespace {

// The schema table also lists indexes, views and triggers, so the type filter keeps one of those
// from passing for a table. A row means the table exists.
bool tableExists(Connection& db, const std::string& name) {
    auto statement = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    statement.bindAll(name);
    return statement.step();
}

TEST(Migrator, AppliesInOrderOnceAndStopsAtRequestedStep) {
    orvane::testing::TempDirectory dir;
    Connection db(dir / "m.db", Connection::Mode::ReadWriteCreate);
    Migrator migrator;
    migrator.registerMigration("a", [](Connection& c) { c.execute("CREATE TABLE a (id INTEGER)"); });
    migrator.registerMigration("b", [](Connection& c) { c.execute("CREATE TABLE b (id INTEGER)"); });
    migrator.registerMigration("c", [](Connection& c) { c.execute("CREATE TABLE c (id INTEGER)"); });

    EXPECT_EQ(migrator.migrate(db, "b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(tableExists(db, "c"));
    // Without a target it runs whatever is left, and the result names just the steps applied by
    // this call, so "a" and "b" are absent.
    EXPECT_EQ(migrator.migrate(db), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(migrator.migrate(db).empty());
    EXPECT_EQ(Migrator::appliedIdentifiers(db), (std::vector<std::string>{"a", "b", "c"}));
    // A repeated identifier is refused at registration, before any database is involved.
    EXPECT_THROW(migrator.registerMigration("a", [](Connection&) {}), std::invalid_argument);
}

TEST(Migrator, ForeignKeyViolationFailsTheMigrationAndKeepsEarlierOnes) {
    orvane::testing::TempDirectory dir;
    Connection db(dir / "m.db", Connection::Mode::ReadWriteCreate);
    db.setForeignKeysEnabled(true);
    Migrator migrator;
    migrator.registerMigration("parent", [](Connection& c) {
        c.execute(
            "CREATE TABLE parent (id TEXT PRIMARY KEY); CREATE TABLE child (parent_id TEXT REFERENCES parent(id))");
    });
    // Enforcement is suspended inside a migration, so the bad row goes in and
    // is caught by the check before commit.
    migrator.registerMigration("orphan", [](Connection& c) { c.execute("INSERT INTO child VALUES ('nobody')"); });

    try {
        migrator.migrate(db);
        // FAIL returns from the test, so the checks below run only after the throw.
        FAIL() << "expected a foreign-key failure";
    } catch (const SqliteError& error) {
        EXPECT_TRUE(error.isConstraintViolation());
    }
    EXPECT_EQ(Migrator::appliedIdentifiers(db), (std::vector<std::string>{"parent"}));
    auto rows = db.prepare("SELECT COUNT(*) FROM child");
    rows.step();
    // The table came with "parent" and still exists; a zero count shows that the orphan insert was
    // rolled back.
    EXPECT_EQ(rows.int64(0), 0);
    // The suspension must also end when a migration fails, or this connection would go on
    // accepting orphans.
    auto pragma = db.prepare("PRAGMA foreign_keys");
    pragma.step();
    EXPECT_EQ(pragma.int64(0), 1);
}

}  // namespace
}  // namespace orvane::sqlite
