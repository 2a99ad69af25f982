/*
 * Keeps a gear capture as one header row plus one row per worn slot. The header work goes to the
 * shared CaptureSnapshotRows template, which is told the table by name, while the item SQL is
 * written here. A fetch returns headers without attaching items; those are read by fetchItems with
 * a header's id.
 */
#include "storage/player/GearSnapshotRows.h"

#include "storage/player/CaptureSnapshotRows.h"

namespace orvane {

namespace {

using Headers = CaptureSnapshotRows<GearSnapshot>;
const std::string kTable = "gear_snapshot";

}  // namespace

bool GearSnapshotRows::existsForEvent(sqlite::Connection& db, const std::string& eventID) {
    return Headers::existsForEvent(db, kTable, eventID);
}

void GearSnapshotRows::insert(sqlite::Connection& db, const GearSnapshot& snapshot,
                              const std::vector<GearSnapshotItem>& items) {
    // False means this call wrote no header, so the items are skipped as well and never land under
    // an earlier snapshot.
    if (!Headers::insertHeader(db, kTable, snapshot)) {
        return;
    }
    auto insert =
        db.prepare("INSERT INTO gear_snapshot_item (snapshot_id, slot, item_id, quantity) VALUES (?, ?, ?, ?)");
    for (const auto& item : items) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // shared statement is reset before each item.
        insert.reset();
        insert.bindAll(snapshot.id, item.slot, item.itemID, item.quantity).run();
    }
}

std::vector<GearSnapshot> GearSnapshotRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                                  std::int64_t limit) {
    return Headers::fetch(db, kTable, profileID, limit);
}

std::vector<GearSnapshotItem> GearSnapshotRows::fetchItems(sqlite::Connection& db, const std::string& snapshotID) {
    auto rows =
        db.prepare("SELECT slot, item_id, quantity FROM gear_snapshot_item WHERE snapshot_id = ? ORDER BY slot");
    rows.bindAll(snapshotID);
    std::vector<GearSnapshotItem> items;
    while (rows.step()) {
        items.push_back({rows.int64("slot"), rows.int64("item_id"), rows.int64("quantity")});
    }
    return items;
}

}  // namespace orvane
