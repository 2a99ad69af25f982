/*
 * Stores what a bank held at one moment as a header row with counts and a total, plus one row per
 * priced item. The header insert decides whether the lines are written at all, a later revaluation
 * overwrites prices and totals in place, and the two fetches read headers and lines separately,
 * joined by the snapshot id.
 */
#include "storage/player/BankSnapshotRows.h"

#include <algorithm>

#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

bool BankSnapshotRows::existsForEvent(sqlite::Connection& db, const std::string& eventID) {
    return rowCount(db, "SELECT EXISTS (SELECT 1 FROM bank_snapshot WHERE event_id = ?)", eventID) != 0;
}

void BankSnapshotRows::insert(sqlite::Connection& db, const BankSnapshot& snapshot,
                              const std::vector<BankPricedLine>& lines) {
    db.prepare(
          "INSERT OR IGNORE INTO bank_snapshot (id, profile_id, event_id, captured_at, source, item_count, "
          "priced_item_count, unpriced_item_count, total_gp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(snapshot.id, snapshot.profileID, snapshot.eventID, StoredValue::text(snapshot.capturedAt),
                 snapshot.source, snapshot.itemCount, snapshot.pricedItemCount, snapshot.unpricedItemCount,
                 snapshot.totalGP)
        .run();
    // An ignored header insert reports zero changed rows. Returning here keeps lines from being
    // added for a snapshot id that was not stored by this call. The count belongs to the latest
    // write on the connection, so no other write may come between.
    if (db.changes() < 1) {
        return;
    }
    auto insert = db.prepare(
        "INSERT INTO bank_snapshot_item (snapshot_id, item_id, quantity, unit_price_gp, line_gp) "
        "VALUES (?, ?, ?, ?, ?)");
    for (const auto& line : lines) {
        insert.reset();
        insert.bindAll(snapshot.id, line.itemID, line.quantity, line.unitPriceGP, line.lineGP).run();
    }
}

// Quantities, source and capture time stay as captured. Lines are matched by snapshot and item id:
// an item that is not stored updates nothing and is not added, and a stored item missing from the
// list keeps its old price.
void BankSnapshotRows::updateValuation(sqlite::Connection& db, const BankSnapshot& snapshot,
                                       const std::vector<BankPricedLine>& lines) {
    db.prepare(
          "UPDATE bank_snapshot SET item_count = ?, priced_item_count = ?, unpriced_item_count = ?, total_gp = ? "
          "WHERE id = ?")
        .bindAll(snapshot.itemCount, snapshot.pricedItemCount, snapshot.unpricedItemCount, snapshot.totalGP,
                 snapshot.id)
        .run();
    auto update = db.prepare(
        "UPDATE bank_snapshot_item SET unit_price_gp = ?, line_gp = ? WHERE snapshot_id = ? AND item_id = ?");
    for (const auto& line : lines) {
        update.reset();
        update.bindAll(line.unitPriceGP, line.lineGP, snapshot.id, line.itemID).run();
    }
}

std::vector<BankSnapshot> BankSnapshotRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                                  const std::optional<Instant>& since, std::int64_t limit) {
    auto rows = db.prepare(std::string("SELECT id, profile_id, event_id, captured_at, source, item_count, "
                                       "priced_item_count, unpriced_item_count, total_gp FROM bank_snapshot "
                                       "WHERE profile_id = ? ") +
                           (since ? "AND captured_at >= ? " : "") + "ORDER BY captured_at DESC, id DESC LIMIT ?");
    // The running index keeps bindings in step with the optional clause: the limit is parameter 3
    // with a start time and 2 without.
    int index = 0;
    rows.bind(++index, profileID);
    if (since) {
        rows.bind(++index, StoredValue::text(*since));
    }
    // SQLite reads a negative LIMIT as no limit, so it is raised to 0, which returns no rows.
    rows.bind(++index, std::max<std::int64_t>(limit, 0));
    std::vector<BankSnapshot> snapshots;
    while (rows.step()) {
        BankSnapshot snapshot;
        snapshot.capturedAt = StoredValue::date(rows, "captured_at");
        snapshot.id = rows.text("id");
        snapshot.profileID = rows.text("profile_id");
        snapshot.eventID = rows.text("event_id");
        snapshot.source = rows.text("source");
        snapshot.itemCount = rows.int64("item_count");
        snapshot.pricedItemCount = rows.int64("priced_item_count");
        snapshot.unpricedItemCount = rows.int64("unpriced_item_count");
        snapshot.totalGP = rows.int64("total_gp");
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

std::vector<BankPricedLine> BankSnapshotRows::fetchLines(sqlite::Connection& db, const std::string& snapshotID) {
    // COALESCE affects the sort alone, and a missing price or value is still returned as missing.
    // Line values of 500, none for item 4 and 0 for item 9 come back in that order, the tie being
    // settled by item id.
    auto rows = db.prepare(
        "SELECT item_id, quantity, unit_price_gp, line_gp FROM bank_snapshot_item "
        "WHERE snapshot_id = ? ORDER BY COALESCE(line_gp, 0) DESC, item_id ASC");
    rows.bindAll(snapshotID);
    std::vector<BankPricedLine> lines;
    while (rows.step()) {
        lines.push_back({rows.int64("item_id"), rows.int64("quantity"), rows.optionalInt64("unit_price_gp"),
                         rows.optionalInt64("line_gp")});
    }
    return lines;
}

}  // namespace orvane
