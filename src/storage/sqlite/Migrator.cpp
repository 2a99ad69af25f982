/*
 * Brings a database up to date by running registered steps in registration order and recording
 * each finished one in `schema_migrations`. Every step runs in its own transaction together with
 * its record, so a failure leaves earlier steps applied and the failed one pending. migrate()
 * decides what is missing from the recorded identifiers alone, so renaming a registered identifier
 * makes its step run again. Because apply() switches foreign key enforcement, migrate() must be
 * called outside a transaction.
 */
#include "storage/sqlite/Migrator.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "storage/sqlite/Connection.h"
#include "storage/sqlite/SqliteError.h"
#include "storage/sqlite/Transaction.h"

namespace orvane::sqlite {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (identifier TEXT NOT NULL PRIMARY KEY)";

bool foreignKeysEnabled(Connection& connection) {
    auto statement = connection.prepare("PRAGMA foreign_keys");
    return statement.step() && statement.int64(0) != 0;
}

}  // namespace

// Registration order is execution order, so a new step belongs after those it builds on.
// Identifiers must be unique because a record holds nothing else to tell two steps apart.
void Migrator::registerMigration(std::string identifier, Step step) {
    const bool duplicate = std::any_of(migrations_.begin(), migrations_.end(),
                                       [&](const Migration& m) { return m.identifier == identifier; });
    if (duplicate) {
        throw std::invalid_argument("migration registered twice: " + identifier);
    }
    migrations_.push_back({std::move(identifier), std::move(step)});
}

std::vector<std::string> Migrator::identifiers() const {
    std::vector<std::string> result;
    for (const auto& migration : migrations_) {
        result.push_back(migration.identifier);
    }
    return result;
}

std::vector<std::string> Migrator::appliedIdentifiers(Connection& connection) {
    connection.execute(kCreateTable);
    std::vector<std::string> result;
    // Rows get rising rowids as they are inserted, so this is the order in which the steps were
    // applied.
    auto statement = connection.prepare("SELECT identifier FROM schema_migrations ORDER BY rowid");
    while (statement.step()) {
        result.push_back(statement.text(0));
    }
    return result;
}

bool Migrator::hasPending(Connection& connection) const {
    // Only reads: a store about to be copied must not change first.
    auto table = connection.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_migrations'");
    // Without the table nothing was ever recorded, so any registered step is pending.
    // appliedIdentifiers() is not used here because it would create the table.
    if (!table.step()) {
        return !migrations_.empty();
    }
    std::set<std::string> applied;
    auto rows = connection.prepare("SELECT identifier FROM schema_migrations");
    while (rows.step()) {
        applied.insert(rows.text(0));
    }
    // Looks only for registered steps that lack a record; recorded identifiers that are not
    // registered are ignored.
    return std::any_of(migrations_.begin(), migrations_.end(),
                       [&](const Migration& migration) { return !applied.contains(migration.identifier); });
}

// With a, b and c registered, a applied and `upTo` set to b, this runs b alone and returns {b}. An
// `upTo` that matches nothing runs every pending step.
std::vector<std::string> Migrator::migrate(Connection& connection, std::optional<std::string_view> upTo) const {
    const auto applied = appliedIdentifiers(connection);
    const std::set<std::string> appliedSet(applied.begin(), applied.end());
    std::vector<std::string> appliedNow;
    for (const auto& migration : migrations_) {
        if (!appliedSet.contains(migration.identifier)) {
            apply(connection, migration);
            appliedNow.push_back(migration.identifier);
        }
        // Checked for steps that were already applied too, so the loop stops at `upTo` whether or
        // not it had to run.
        if (upTo && migration.identifier == *upTo) {
            break;
        }
    }
    return appliedNow;
}

void Migrator::apply(Connection& connection, const Migration& migration) {
    // Enforcement can only be switched outside a transaction; table rebuilds
    // would otherwise cascade or fail half-way.
    const bool restoreForeignKeys = foreignKeysEnabled(connection);
    connection.setForeignKeysEnabled(false);
    try {
        Transaction transaction(connection, Transaction::Kind::Immediate);
        migration.step(connection);
        auto check = connection.prepare("PRAGMA foreign_key_check");
        if (check.step()) {
            throw SqliteError(SQLITE_CONSTRAINT_FOREIGNKEY, "FOREIGN KEY constraint failed in migration " +
                                                                migration.identifier + " (table " + check.text(0) +
                                                                ")");
        }
        // Inside the same transaction as the step, so the record and the changes are kept or lost
        // together.
        connection.prepare("INSERT INTO schema_migrations (identifier) VALUES (?)").bindAll(migration.identifier).run();
        transaction.commit();
    } catch (...) {
        // Only restores the setting; the failure goes on to the caller.
        if (restoreForeignKeys) {
            connection.setForeignKeysEnabled(true);
        }
        throw;
    }
    if (restoreForeignKeys) {
        connection.setForeignKeysEnabled(true);
    }
}

}  // namespace orvane::sqlite
