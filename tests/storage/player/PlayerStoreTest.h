#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DatabaseDateCoding.h"
#include "storage/player/PlayerStoreFixture.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::testing {

// A fresh store in a temporary folder, with helpers to poke at its rows.
class PlayerStoreTest : public ::testing::Test {
protected:
    PlayerStoreTest() : store(std::make_unique<SQLitePlayerDatabase>(dir / "player.db", dir / "Backups", Instant{})) {}

    void run(const std::string& sql) {
        store->queue().write([&](sqlite::Connection& db) { db.execute(sql); });
    }
    std::vector<std::string> query(const std::string& sql) {
        return store->queue().read([&](sqlite::Connection& db) { return column(db, sql); });
    }
    static Instant at(const std::string& text) { return *DatabaseDateCoding::date(text); }

    // A profile row "p1" (and more when asked) for the owned-row families.
    void addProfile(const std::string& id = "p1") {
        run("INSERT INTO profile (id, name, created_at, updated_at) VALUES ('" + id +
            "', 'Main', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
    }

    TempDirectory dir;
    std::unique_ptr<SQLitePlayerDatabase> store;
};

}  // namespace orvane::testing
