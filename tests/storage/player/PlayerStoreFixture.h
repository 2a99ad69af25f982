#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/sqlite/Connection.h"
#include "support/TempDirectory.h"

namespace orvane::testing {

// A player.db stopped after one migration, to be filled with fixture rows
// and then opened by the store, which runs the rest.
inline void migrateFixture(const std::filesystem::path& file, std::string_view upTo, std::string_view fixtureSQL = {}) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadWriteCreate);
    PlayerDatabaseSupport::makeMigrator().migrate(db, upTo);
    if (!fixtureSQL.empty()) {
        db.execute(fixtureSQL);
    }
}

inline std::vector<std::string> column(sqlite::Connection& db, std::string_view sql) {
    std::vector<std::string> values;
    auto statement = db.prepare(sql);
    while (statement.step()) {
        values.push_back(statement.isNull(0) ? "NULL" : statement.text(0));
    }
    return values;
}

inline constexpr const char* kProfileRow =
    "INSERT INTO profile (id, name, created_at, updated_at) VALUES "
    "('p1', 'Main', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z');";

}  // namespace orvane::testing
