#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// The header rows shared by the captures that arrive in plug-in events (gear,
// inventory): at most one per event id, written with INSERT OR IGNORE, listed
// newest first. `Header` has the fields id, profileID, eventID, capturedAt,
// source and itemCount; `table` is one of the fixed header table names.
template <typename Header>
class CaptureSnapshotRows {
public:
    static bool existsForEvent(sqlite::Connection& db, const std::string& table, const std::string& eventID) {
        return rowCount(db, "SELECT EXISTS (SELECT 1 FROM " + table + " WHERE event_id = ?)", eventID) != 0;
    }

    // False when a header for the event or with the id already exists.
    static bool insertHeader(sqlite::Connection& db, const std::string& table, const Header& header) {
        db.prepare("INSERT OR IGNORE INTO " + table +
                   " (id, profile_id, event_id, captured_at, source, item_count) VALUES (?, ?, ?, ?, ?, ?)")
            .bindAll(header.id, header.profileID, header.eventID, StoredValue::text(header.capturedAt), header.source,
                     header.itemCount)
            .run();
        return db.changes() >= 1;
    }

    // Newest first, equal instants by descending id; a negative limit counts as 0.
    static std::vector<Header> fetch(sqlite::Connection& db, const std::string& table, const std::string& profileID,
                                     std::int64_t limit) {
        auto rows = db.prepare("SELECT id, profile_id, event_id, captured_at, source, item_count FROM " + table +
                               " WHERE profile_id = ? ORDER BY captured_at DESC, id DESC LIMIT ?");
        rows.bindAll(profileID, std::max<std::int64_t>(limit, 0));
        std::vector<Header> headers;
        while (rows.step()) {
            Header header;
            header.capturedAt = StoredValue::date(rows, "captured_at");
            header.id = rows.text("id");
            header.profileID = rows.text("profile_id");
            header.eventID = rows.text("event_id");
            header.source = rows.text("source");
            header.itemCount = rows.int64("item_count");
            headers.push_back(std::move(header));
        }
        return headers;
    }
};

}  // namespace orvane
