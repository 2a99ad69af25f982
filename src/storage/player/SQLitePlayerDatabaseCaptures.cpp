/*
 * Stores and reads back bank, inventory and gear snapshots along with DPS loadout presets. A
 * method here borrows a connection through queue().read or queue().write and passes it to a row
 * helper, which does the SQL. The queue call hands back the lambda's result, so the by-reference
 * captures stay valid while it runs. Snapshot headers and their lines are written together but
 * fetched separately, the lines by snapshot ID. The "latest" lookups reuse the list fetches with a
 * limit of 1.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include "foundation/UnicodeWhitespace.h"
#include "storage/player/BankSnapshotRows.h"
#include "storage/player/DpsLoadoutRows.h"
#include "storage/player/FirstRow.h"
#include "storage/player/GearSnapshotRows.h"
#include "storage/player/InventorySnapshotRows.h"
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

using sqlite::Connection;

// Looks up by the ID of the event behind the snapshot, not by the snapshot's own ID.
// insertBankSnapshot does not call this, so a caller that wants to know about an earlier capture
// has to ask first.
bool SQLitePlayerDatabase::bankSnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::existsForEvent(db, eventID); });
}

// Header and priced lines go through a single write, so no other write can land between them.
void SQLitePlayerDatabase::insertBankSnapshot(const BankSnapshot& snapshot, const std::vector<BankPricedLine>& lines) {
    queue().write([&](Connection& db) { BankSnapshotRows::insert(db, snapshot, lines); });
}

void SQLitePlayerDatabase::updateBankSnapshotValuation(const BankSnapshot& snapshot,
                                                       const std::vector<BankPricedLine>& lines) {
    queue().write([&](Connection& db) { BankSnapshotRows::updateValuation(db, snapshot, lines); });
}

std::vector<BankSnapshot> SQLitePlayerDatabase::fetchBankSnapshots(const std::string& profileID, std::int64_t limit) {
    // Passing no start time lets both overloads share one query path, so a change to the query has
    // to suit both.
    return fetchBankSnapshots(profileID, std::nullopt, limit);
}

std::vector<BankSnapshot> SQLitePlayerDatabase::fetchBankSnapshots(const std::string& profileID,
                                                                   const std::optional<Instant>& since,
                                                                   std::int64_t limit) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::fetch(db, profileID, since, limit); });
}

std::optional<BankSnapshot> SQLitePlayerDatabase::fetchLatestBankSnapshot(const std::string& profileID) {
    // A limit of 1 keeps a single row, so this depends on the fetch returning the newest snapshot
    // first. The inventory and gear versions rest on the same ordering.
    return firstRow(fetchBankSnapshots(profileID, 1));
}

std::vector<BankPricedLine> SQLitePlayerDatabase::fetchBankSnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return BankSnapshotRows::fetchLines(db, snapshotID); });
}

bool SQLitePlayerDatabase::inventorySnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::existsForEvent(db, eventID); });
}

void SQLitePlayerDatabase::insertInventorySnapshot(const InventorySnapshot& snapshot,
                                                   const std::vector<InventoryItemLine>& items) {
    queue().write([&](Connection& db) { InventorySnapshotRows::insert(db, snapshot, items); });
}

std::vector<InventorySnapshot> SQLitePlayerDatabase::fetchInventorySnapshots(const std::string& profileID,
                                                                             std::int64_t limit) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::fetch(db, profileID, limit); });
}

std::optional<InventorySnapshot> SQLitePlayerDatabase::fetchLatestInventorySnapshot(const std::string& profileID) {
    return firstRow(fetchInventorySnapshots(profileID, 1));
}

std::vector<InventoryItemLine> SQLitePlayerDatabase::fetchInventorySnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return InventorySnapshotRows::fetchItems(db, snapshotID); });
}

bool SQLitePlayerDatabase::gearSnapshotExists(const std::string& eventID) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::existsForEvent(db, eventID); });
}

void SQLitePlayerDatabase::insertGearSnapshot(const GearSnapshot& snapshot,
                                              const std::vector<GearSnapshotItem>& items) {
    queue().write([&](Connection& db) { GearSnapshotRows::insert(db, snapshot, items); });
}

// Stores a mixed batch in one write transaction instead of one per capture. Two inventories and
// one gear capture, for example, make three insert calls inside a single write.
void SQLitePlayerDatabase::insertCaptures(const std::vector<InventoryCapture>& inventories,
                                          const std::vector<GearCapture>& gear) {
    // Both lists must be empty to skip the write. If just one is empty, its loop below runs zero
    // times and the other list is still stored.
    if (inventories.empty() && gear.empty()) {
        return;
    }
    queue().write([&](Connection& db) {
        for (const auto& capture : inventories) {
            InventorySnapshotRows::insert(db, capture.snapshot, capture.items);
        }
        for (const auto& capture : gear) {
            GearSnapshotRows::insert(db, capture.snapshot, capture.items);
        }
    });
}

std::vector<GearSnapshot> SQLitePlayerDatabase::fetchGearSnapshots(const std::string& profileID, std::int64_t limit) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::fetch(db, profileID, limit); });
}

std::optional<GearSnapshot> SQLitePlayerDatabase::fetchLatestGearSnapshot(const std::string& profileID) {
    return firstRow(fetchGearSnapshots(profileID, 1));
}

std::vector<GearSnapshotItem> SQLitePlayerDatabase::fetchGearSnapshotItems(const std::string& snapshotID) {
    return queue().read([&](Connection& db) { return GearSnapshotRows::fetchItems(db, snapshotID); });
}

// Returns the caller's preset as passed in, not a row read back after saving.
DpsLoadoutPreset SQLitePlayerDatabase::saveDpsLoadout(const DpsLoadoutPreset& preset) {
    queue().write([&](Connection& db) { DpsLoadoutRows::save(db, preset); });
    return preset;
}

std::vector<DpsLoadoutPreset> SQLitePlayerDatabase::fetchDpsLoadouts(const std::string& profileID) {
    return queue().read([&](Connection& db) { return DpsLoadoutRows::fetch(db, profileID); });
}

std::optional<DpsLoadoutPreset> SQLitePlayerDatabase::fetchDpsLoadout(const std::string& id) {
    return queue().read([&](Connection& db) { return DpsLoadoutRows::find(db, id); });
}

// Trims the name before storing it, so "  Raid  " is saved as "Raid", while a name of spaces alone
// is rejected.
DpsLoadoutPreset SQLitePlayerDatabase::renameDpsLoadout(const std::string& id, const std::string& name,
                                                        Instant updatedAt) {
    const std::string trimmed(whitespace::trim(name));
    if (trimmed.empty()) {
        // Thrown before the write is requested, so a rejected name leaves the stored preset
        // untouched. The error carries the untrimmed input, which shows what the caller really
        // sent.
        throw PlayerDatabaseError::invalidStoredValue("dps_loadout name", name);
    }
    // Unlike saveDpsLoadout, the preset returned here comes from the row helper, because the
    // caller supplies just an ID, a name and a time.
    return queue().write([&](Connection& db) { return DpsLoadoutRows::rename(db, id, trimmed, updatedAt); });
}

void SQLitePlayerDatabase::deleteDpsLoadout(const std::string& id) {
    queue().write([&](Connection& db) { DpsLoadoutRows::remove(db, id); });
}

}  // namespace orvane
