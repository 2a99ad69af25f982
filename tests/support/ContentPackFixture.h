#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "storage/content/ContentPackSchema.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/sqlite/Connection.h"
#include "support/TempDirectory.h"

namespace orvane::testing {

// A small content pack in a temp folder: every table of the current schema,
// "schema_version" set, then whatever rows a test adds as SQL text.
class ContentPackFixture {
public:
    explicit ContentPackFixture(std::string_view rowsSQL = {}) : file_(folder_ / "game.db") {
        sqlite::Connection db(file_, sqlite::Connection::Mode::ReadWriteCreate);
        // Fixture packs are throwaway: skip the syncs that make creation slow.
        db.execute("PRAGMA synchronous = OFF; BEGIN");
        db.execute(ContentPackSchema::sql());
        db.execute("INSERT INTO meta (key, value) VALUES ('schema_version', '5')");
        if (!rowsSQL.empty()) {
            db.execute(rowsSQL);
        }
        db.execute("COMMIT");
    }

    void execute(std::string_view sql) const {
        sqlite::Connection db(file_, sqlite::Connection::Mode::ReadWriteCreate);
        db.execute(sql);
    }

    SQLiteGameDatabase open() const { return SQLiteGameDatabase(file_, SQLiteGameDatabase::supportedSchemaVersion); }

    const std::filesystem::path& file() const { return file_; }

private:
    TempDirectory folder_;
    std::filesystem::path file_;
};

// Runs the call and checks that it throws a GameDatabaseError with exactly this text.
inline void expectGameDatabaseError(const std::function<void()>& call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "expected GameDatabaseError: " << text;
    } catch (const GameDatabaseError& error) {
        EXPECT_EQ(error.what(), text);
    }
}

}  // namespace orvane::testing
