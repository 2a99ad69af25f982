/*
 * Turns the loot derived from an event into a `loot` row and back, with the items held as JSON
 * text in one column. insert encodes the items, builds the record from that text and writes the
 * row; fetch passes each row to read, which decodes the text with the same decodeItems.
 */
#include "storage/player/LootRows.h"

#include <algorithm>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/RandomUuid.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

// Columns are looked up by name, so a query that feeds this must select all eight of them.
LootRecord LootRows::read(const sqlite::Statement& row) {
    LootRecord record;
    record.id = row.text("id");
    record.eventID = row.text("event_id");
    record.profileID = row.optionalText("profile_id");
    record.sessionID = row.optionalText("session_id");
    record.npcName = row.optionalText("npc_name");
    record.items = decodeItems(row.text("items_json"));
    record.valueGP = row.optionalInt64("value_gp");
    record.at = StoredValue::date(row, "at");
    return record;
}

std::string LootRows::encodeItemsJSON(const std::vector<DerivedLootItem>& items) {
    try {
        return Json(items).dump();
    } catch (const Json::type_error&) {
        throw PlayerDatabaseError::invalidStoredValue("loot items", "non-UTF8");
    }
}

std::vector<DerivedLootItem> LootRows::decodeItems(const std::string& text) {
    // The parsed document is kept in a local so that it outlives the loop over its elements. An
    // element that does not decode throws, so a partial list is never returned.
    const auto document = json::parse(text);
    std::vector<DerivedLootItem> items;
    for (const auto& element : json::requireArray(document, "loot items")) {
        items.push_back(element.get<DerivedLootItem>());
    }
    return items;
}

std::vector<LootRecord> LootRows::fetch(sqlite::Connection& db, const std::string& profileID, std::int64_t limit) {
    auto rows = db.prepare(
        "SELECT id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at FROM loot "
        "WHERE profile_id = ? ORDER BY at DESC, id DESC LIMIT ?");
    // SQLite takes a negative LIMIT as no limit, so -1 would return every row; held at 0, it
    // returns none.
    rows.bindAll(profileID, std::max<std::int64_t>(limit, 0));
    std::vector<LootRecord> records;
    while (rows.step()) {
        records.push_back(read(rows));
    }
    return records;
}

std::optional<LootRecord> LootRows::insert(sqlite::Connection& db, const DerivedLoot& loot, const RawPlayerEvent& event,
                                           const std::optional<std::string>& sessionID) {
    std::string itemsJSON;
    // Encoding comes before any write, so a refusal leaves nothing to undo. A failure of the
    // INSERT lies outside this try and reaches the caller.
    try {
        itemsJSON = encodeItemsJSON(loot.items);
    } catch (const PlayerDatabaseError& error) {
        // The event itself is kept; only its loot row is left out.
        AppLog::warning("Loot", std::string("Loot of event ") + event.id + " not stored: " + error.what());
        return std::nullopt;
    }
    LootRecord record;
    record.id = randomUuidText();
    record.eventID = event.id;
    record.profileID = event.profileID;
    record.sessionID = sessionID;
    record.npcName = loot.npcName;
    // Decoded from the text about to be stored, not copied from the input, so the returned items
    // match a later read.
    record.items = decodeItems(itemsJSON);
    record.valueGP = loot.valueGP;
    // The time makes the same round trip: whatever precision the text form drops is missing from
    // the returned record as well.
    const auto at = StoredValue::text(event.receivedAt);
    record.at = StoredValue::parseDate(at);
    db.prepare(
          "INSERT INTO loot (id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(record.id, event.id, event.profileID, sessionID, loot.npcName, itemsJSON, loot.valueGP, at)
        .run();
    return record;
}

}  // namespace orvane
