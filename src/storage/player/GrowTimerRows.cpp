/*
 * Stores timers that are inserted once and afterwards changed only through two flags. Times pass
 * through StoredValue in both directions, so insert and fetch share one text form. Neither flag
 * removes a row: a dismissed timer stays in the table and fetch still returns it when asked to
 * include dismissed ones.
 */
#include "storage/player/GrowTimerRows.h"

#include "storage/player/StoredValue.h"

namespace orvane {

std::vector<GrowTimer> GrowTimerRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                            bool includeDismissed) {
    // The filter is fixed text with no placeholder, so the profile id is the only value to bind in
    // either form.
    auto rows = db.prepare(std::string("SELECT id, profile_id, kind, label, started_at, ready_at, notified, dismissed "
                                       "FROM grow_timer WHERE profile_id = ? ") +
                           (includeDismissed ? "" : "AND dismissed = 0 ") + "ORDER BY ready_at, id");
    rows.bindAll(profileID);
    std::vector<GrowTimer> timers;
    while (rows.step()) {
        GrowTimer timer;
        timer.id = rows.text("id");
        timer.profileID = rows.text("profile_id");
        timer.kind = rows.text("kind");
        timer.label = rows.text("label");
        timer.startedAt = StoredValue::date(rows, "started_at");
        timer.readyAt = StoredValue::date(rows, "ready_at");
        timer.isNotified = rows.flag("notified");
        timer.isDismissed = rows.flag("dismissed");
        timers.push_back(std::move(timer));
    }
    return timers;
}

void GrowTimerRows::insert(sqlite::Connection& db, const GrowTimer& timer) {
    db.prepare(
          "INSERT INTO grow_timer (id, profile_id, kind, label, started_at, ready_at, notified, dismissed) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(timer.id, timer.profileID, timer.kind, timer.label, StoredValue::text(timer.startedAt),
                 StoredValue::text(timer.readyAt), timer.isNotified, timer.isDismissed)
        .run();
}

// The flag is set and not flipped, so a repeated call leaves it as it is; an unknown id matches no
// row.
void GrowTimerRows::markNotified(sqlite::Connection& db, const std::string& id) {
    db.prepare("UPDATE grow_timer SET notified = 1 WHERE id = ?").bindAll(id).run();
}

// Leaves the notified flag alone, so a timer can be dismissed whether or not it was notified.
void GrowTimerRows::dismiss(sqlite::Connection& db, const std::string& id) {
    db.prepare("UPDATE grow_timer SET dismissed = 1 WHERE id = ?").bindAll(id).run();
}

}  // namespace orvane
