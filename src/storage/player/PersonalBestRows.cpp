/*
 * Lists a profile's personal bests and adds new ones, converting the instant through `StoredValue`
 * both ways.
 */
#include "storage/player/PersonalBestRows.h"

#include "storage/player/StoredValue.h"

namespace orvane {

std::vector<PersonalBestRecord> PersonalBestRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                                        const std::optional<std::string>& bossSlug) {
    // The second placeholder exists only when a boss is given, as does its bind below.
    auto rows = db.prepare(std::string("SELECT profile_id, boss_slug, seconds, at FROM pb WHERE profile_id = ? ") +
                           (bossSlug ? "AND boss_slug = ? " : "") + "ORDER BY at DESC");
    rows.bind(1, profileID);
    if (bossSlug) {
        rows.bind(2, *bossSlug);
    }
    std::vector<PersonalBestRecord> records;
    while (rows.step()) {
        records.push_back(
            {rows.text("profile_id"), rows.text("boss_slug"), rows.real("seconds"), StoredValue::date(rows, "at")});
    }
    return records;
}

// A clash with a stored row is skipped without an error, so adding the same record twice leaves
// one row, and a different `seconds` for that instant is dropped.
void PersonalBestRows::insertOrIgnore(sqlite::Connection& db, const PersonalBestRecord& record) {
    db.prepare("INSERT OR IGNORE INTO pb (profile_id, boss_slug, seconds, at) VALUES (?, ?, ?, ?)")
        .bindAll(record.profileID, record.bossSlug, record.seconds, StoredValue::text(record.at))
        .run();
}

}  // namespace orvane
