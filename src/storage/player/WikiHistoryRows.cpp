/*
 * Keeps a profile's viewed wiki pages in `wiki_history`, matching repeat views by the exact URL
 * text. recordView looks for a row first and then updates or inserts, so it depends on the
 * caller's transaction to keep those two steps consistent. Both readers share one column list and
 * one row mapper, which refuses rows whose time or URL cannot be used.
 */
#include "storage/player/WikiHistoryRows.h"

#include <algorithm>
#include <cctype>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// Ends with a space because each caller appends its WHERE clause directly.
constexpr const char* kSelect = "SELECT id, profile_id, page_title, page_url, viewed_at, pinned FROM wiki_history ";

// An absolute URL text has a scheme and no white space or control characters.
bool isURLText(const std::string& text) {
    // The first colon must come after at least one character, and the text must start with a
    // letter: "wiki:Ore" passes, while "/Ore" and ":Ore" do not.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    // The cast matters where char is signed: bytes above 0x7f, as in UTF-8 text, would otherwise
    // be negative and count as control characters.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// Throws on a bad time or URL, so a single such row makes a whole fetch fail instead of being
// skipped.
WikiHistoryEntry read(const sqlite::Statement& row) {
    WikiHistoryEntry entry;
    entry.viewedAt = StoredValue::date(row, "viewed_at");
    entry.pageURL = row.text("page_url");
    if (!isURLText(entry.pageURL)) {
        throw PlayerDatabaseError::invalidStoredValue("wiki page URL", entry.pageURL);
    }
    entry.isPinned = row.flag("pinned");
    entry.id = row.text("id");
    entry.profileID = row.text("profile_id");
    entry.pageTitle = row.text("page_title");
    return entry;
}

}  // namespace

std::vector<WikiHistoryEntry> WikiHistoryRows::fetch(sqlite::Connection& db, const std::string& profileID) {
    auto rows = db.prepare(std::string(kSelect) + "WHERE profile_id = ? ORDER BY viewed_at DESC, id");
    rows.bindAll(profileID);
    std::vector<WikiHistoryEntry> entries;
    while (rows.step()) {
        entries.push_back(read(rows));
    }
    return entries;
}

std::optional<WikiHistoryEntry> WikiHistoryRows::find(sqlite::Connection& db, const std::string& id) {
    auto row = db.prepare(std::string(kSelect) + "WHERE id = ?");
    if (!row.bindAll(id).step()) {
        return std::nullopt;
    }
    return read(row);
}

std::string WikiHistoryRows::recordView(sqlite::Connection& db, const std::string& newID, const std::string& profileID,
                                        const std::string& pageTitle, const std::string& pageURL, Instant viewedAt) {
    const auto stamp = StoredValue::text(viewedAt);
    auto existing = db.prepare("SELECT id FROM wiki_history WHERE profile_id = ? AND page_url = ?");
    if (existing.bindAll(profileID, pageURL).step()) {
        // The row keeps its first id and `newID` goes unused. Leaving `pinned` out of the SET list
        // is what preserves the pin.
        const auto id = existing.text("id");
        db.prepare("UPDATE wiki_history SET page_title = ?, viewed_at = ? WHERE id = ?")
            .bindAll(pageTitle, stamp, id)
            .run();
        return id;
    }
    db.prepare(
          "INSERT INTO wiki_history (id, profile_id, page_title, page_url, viewed_at, pinned) "
          "VALUES (?, ?, ?, ?, ?, 0)")
        .bindAll(newID, profileID, pageTitle, pageURL, stamp)
        .run();
    return newID;
}

// An unknown id matches no row and passes silently.
void WikiHistoryRows::setPinned(sqlite::Connection& db, const std::string& id, bool pinned) {
    db.prepare("UPDATE wiki_history SET pinned = ? WHERE id = ?").bindAll(pinned, id).run();
}

}  // namespace orvane
