#pragma once

#include <string>
#include <utility>

#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::bench {

// Runs `build` (a fixture's many one-row writes through the store's own
// calls) with the store not waiting for the disk after each transaction:
// thousands of them each waiting took minutes on a busy disk. The store's
// setting is put back before anything is timed.
template <typename Build>
void withoutDiskWaits(SQLitePlayerDatabase& store, Build&& build) {
    const auto synchronous = store.queue().withConnection([](sqlite::Connection& db) {
        auto setting = db.prepare("PRAGMA synchronous");
        setting.step();
        const auto value = setting.int64(0);
        db.execute("PRAGMA synchronous = OFF");
        return value;
    });
    std::forward<Build>(build)();
    store.queue().withConnection(
        [&](sqlite::Connection& db) { db.execute("PRAGMA synchronous = " + std::to_string(synchronous)); });
}

}  // namespace orvane::bench
