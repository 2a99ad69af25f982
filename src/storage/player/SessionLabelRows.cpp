/*
 * Stores and reads the optional method and note attached to a session, one row per session id. A
 * row exists only while at least one of the two fields is set, so clearing both deletes it.
 */
#include "storage/player/SessionLabelRows.h"

namespace orvane {

namespace {

// Columns are read by name, so a SELECT passed here has to return all three of them.
SessionLabel sessionLabel(const sqlite::Statement& row) {
    return {row.text("session_id"), row.optionalText("method_slug"), row.optionalText("note")};
}

}  // namespace

void SessionLabelRows::set(sqlite::Connection& db, const SessionLabel& label) {
    if (!label.methodSlug && !label.note) {
        db.prepare("DELETE FROM session_label WHERE session_id = ?").bindAll(label.sessionID).run();
        return;
    }
    // The upsert needs a unique session_id for its conflict target. Both fields are overwritten
    // together: setting a note on a session that has a method drops the method unless the label
    // passed in carries it too.
    db.prepare(
          "INSERT INTO session_label (session_id, method_slug, note) VALUES (?, ?, ?) "
          "ON CONFLICT(session_id) DO UPDATE SET method_slug = excluded.method_slug, note = excluded.note")
        .bindAll(label.sessionID, label.methodSlug, label.note)
        .run();
}

std::optional<SessionLabel> SessionLabelRows::fetch(sqlite::Connection& db, const std::string& sessionID) {
    auto rows = db.prepare("SELECT session_id, method_slug, note FROM session_label WHERE session_id = ? LIMIT 1");
    rows.bindAll(sessionID);
    if (!rows.step()) {
        return std::nullopt;
    }
    return sessionLabel(rows);
}

std::vector<SessionLabel> SessionLabelRows::fetchForMethod(sqlite::Connection& db, const std::string& methodSlug) {
    auto rows =
        db.prepare("SELECT session_id, method_slug, note FROM session_label WHERE method_slug = ? ORDER BY session_id");
    rows.bindAll(methodSlug);
    std::vector<SessionLabel> labels;
    while (rows.step()) {
        labels.push_back(sessionLabel(rows));
    }
    return labels;
}

}  // namespace orvane
