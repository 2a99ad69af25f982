/*
 * Keeps an inventory capture as a header row plus one row per item line. CaptureSnapshotRows
 * handles the header for the table named here, and the item SQL is written out below. fetch does
 * not attach the lines, which fetchItems reads by snapshot id. No position is stored, so lines
 * come back by item id and not in the order they were given.
 */
#include "storage/player/InventorySnapshotRows.h"

#include "storage/player/CaptureSnapshotRows.h"

namespace orvane {

namespace {

using Headers = CaptureSnapshotRows<InventorySnapshot>;
const std::string kTable = "inventory_snapshot";

}  // namespace

bool InventorySnapshotRows::existsForEvent(sqlite::Connection& db, const std::string& eventID) {
    return Headers::existsForEvent(db, kTable, eventID);
}

void InventorySnapshotRows::insert(sqlite::Connection& db, const InventorySnapshot& snapshot,
                                   const std::vector<InventoryItemLine>& items) {
    // When no header was written the lines are skipped too, so a repeated event does not add a
    // second set.
    if (!Headers::insertHeader(db, kTable, snapshot)) {
        return;
    }
    auto insert = db.prepare("INSERT INTO inventory_snapshot_item (snapshot_id, item_id, quantity) VALUES (?, ?, ?)");
    for (const auto& item : items) {
        // Readies the shared statement for the next line's values.
        insert.reset();
        insert.bindAll(snapshot.id, item.itemID, item.quantity).run();
    }
}

std::vector<InventorySnapshot> InventorySnapshotRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                                            std::int64_t limit) {
    return Headers::fetch(db, kTable, profileID, limit);
}

std::vector<InventoryItemLine> InventorySnapshotRows::fetchItems(sqlite::Connection& db,
                                                                 const std::string& snapshotID) {
    // A snapshot stored without items and an unknown id both give an empty list.
    auto rows =
        db.prepare("SELECT item_id, quantity FROM inventory_snapshot_item WHERE snapshot_id = ? ORDER BY item_id ASC");
    rows.bindAll(snapshotID);
    std::vector<InventoryItemLine> items;
    while (rows.step()) {
        items.push_back({rows.int64("item_id"), rows.int64("quantity")});
    }
    return items;
}

}  // namespace orvane
