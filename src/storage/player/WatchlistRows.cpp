/*
 * Stores watchlist items keyed by profile and item id, each with an optional alert direction and
 * an optional alert price. Writes turn the direction into text with directionText and fetch turns
 * it back with fromString, so the two spellings must stay in step. No method here opens a
 * transaction or reports how many rows it touched.
 */
#include "storage/player/WatchlistRows.h"

#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

std::optional<std::string_view> directionText(const std::optional<WatchlistAlertDirection>& direction) {
    if (!direction) {
        return std::nullopt;
    }
    return toString(*direction);
}

}  // namespace

std::vector<WatchlistItem> WatchlistRows::fetch(sqlite::Connection& db, const std::string& profileID) {
    // The loop below reads columns by name, so a column renamed here must be renamed there too.
    auto rows = db.prepare(
        "SELECT profile_id, item_id, alert_direction, alert_price, added_at FROM watchlist_item "
        "WHERE profile_id = ? ORDER BY added_at DESC, item_id");
    rows.bindAll(profileID);
    std::vector<WatchlistItem> items;
    while (rows.step()) {
        WatchlistItem item;
        item.addedAt = StoredValue::date(rows, "added_at");
        item.profileID = rows.text("profile_id");
        item.itemID = rows.int64("item_id");
        if (const auto direction = rows.optionalText("alert_direction")) {
            item.alertDirection = fromString<WatchlistAlertDirection>(*direction);
        }
        item.alertPrice = rows.optionalInt64("alert_price");
        items.push_back(std::move(item));
    }
    return items;
}

void WatchlistRows::add(sqlite::Connection& db, const WatchlistItem& item) {
    // The conflict clause relies on a unique constraint over (profile_id, item_id). An item added
    // at 10:00 without an alert and again at 11:00 with a price of 500 keeps 10:00 and takes 500;
    // a repeat add without an alert clears the old one.
    db.prepare(
          "INSERT INTO watchlist_item (profile_id, item_id, alert_direction, alert_price, added_at) "
          "VALUES (?, ?, ?, ?, ?) ON CONFLICT(profile_id, item_id) DO UPDATE SET "
          "alert_direction = excluded.alert_direction, alert_price = excluded.alert_price")
        .bindAll(item.profileID, item.itemID, directionText(item.alertDirection), item.alertPrice,
                 StoredValue::text(item.addedAt))
        .run();
}

void WatchlistRows::remove(sqlite::Connection& db, const std::string& profileID, std::int64_t itemID) {
    db.prepare("DELETE FROM watchlist_item WHERE profile_id = ? AND item_id = ?").bindAll(profileID, itemID).run();
}

void WatchlistRows::setAlert(sqlite::Connection& db, const std::string& profileID, std::int64_t itemID,
                             const std::optional<WatchlistAlertDirection>& direction,
                             const std::optional<std::int64_t>& price) {
    // Both columns are written together, so passing neither value clears the alert. An item that
    // is not on the list matches no row, and nothing is inserted.
    db.prepare("UPDATE watchlist_item SET alert_direction = ?, alert_price = ? WHERE profile_id = ? AND item_id = ?")
        .bindAll(directionText(direction), price, profileID, itemID)
        .run();
}

}  // namespace orvane
