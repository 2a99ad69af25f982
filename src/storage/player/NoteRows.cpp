/*
 * Reads and writes the notes of a profile, each call preparing and running one statement on the
 * caller's connection. Instants pass through `StoredValue` in both directions, so what `insert`
 * and `update` store is what `fetch` can parse. The timestamps come from the note itself; nothing
 * here sets the clock.
 */
#include "storage/player/NoteRows.h"

#include "storage/player/StoredValue.h"

namespace orvane {

std::vector<PlayerNote> NoteRows::fetch(sqlite::Connection& db, const std::string& profileID,
                                        const std::optional<std::pair<std::string, std::string>>& entity) {
    // The entity clause and its two placeholders are in the SQL only when an entity is given, and
    // the binds below follow the same condition. Type and key must both match; a note with a null
    // entity never equals one, so it appears only in the unfiltered list.
    auto rows = db.prepare(std::string("SELECT id, profile_id, entity_type, entity_key, title, body_md, pinned_today, "
                                       "created_at, updated_at FROM note WHERE profile_id = ? ") +
                           (entity ? "AND entity_type = ? AND entity_key = ? " : "") + "ORDER BY updated_at DESC, id");
    rows.bind(1, profileID);
    if (entity) {
        rows.bind(2, entity->first).bind(3, entity->second);
    }
    std::vector<PlayerNote> notes;
    while (rows.step()) {
        PlayerNote note;
        note.createdAt = StoredValue::date(rows, "created_at");
        note.updatedAt = StoredValue::date(rows, "updated_at");
        note.isPinnedToday = rows.flag("pinned_today");
        note.id = rows.text("id");
        note.profileID = rows.text("profile_id");
        note.entityType = rows.optionalText("entity_type");
        note.entityKey = rows.optionalText("entity_key");
        note.title = rows.optionalText("title");
        note.bodyMarkdown = rows.text("body_md");
        notes.push_back(std::move(note));
    }
    return notes;
}

// The values are bound in the order of the column list, with empty optionals for a note without
// entity or title.
void NoteRows::insert(sqlite::Connection& db, const PlayerNote& note) {
    db.prepare(
          "INSERT INTO note (id, profile_id, entity_type, entity_key, title, body_md, pinned_today, created_at, "
          "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(note.id, note.profileID, note.entityType, note.entityKey, note.title, note.bodyMarkdown,
                 note.isPinnedToday, StoredValue::text(note.createdAt), StoredValue::text(note.updatedAt))
        .run();
}

// The id and profile are bound last because they fill the WHERE clause. A note stored under
// another profile, or not stored, matches no row, and the call ends without an error.
void NoteRows::update(sqlite::Connection& db, const PlayerNote& note) {
    db.prepare(
          "UPDATE note SET entity_type = ?, entity_key = ?, title = ?, body_md = ?, pinned_today = ?, "
          "updated_at = ? WHERE id = ? AND profile_id = ?")
        .bindAll(note.entityType, note.entityKey, note.title, note.bodyMarkdown, note.isPinnedToday,
                 StoredValue::text(note.updatedAt), note.id, note.profileID)
        .run();
}

// The id alone picks the row; one that is not stored deletes nothing.
void NoteRows::remove(sqlite::Connection& db, const std::string& id) {
    db.prepare("DELETE FROM note WHERE id = ?").bindAll(id).run();
}

}  // namespace orvane
