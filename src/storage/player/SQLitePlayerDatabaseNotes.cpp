/*
 * Creates, updates, deletes and lists player notes through NoteRows. Create and update return the
 * caller's own note, not a row read back from the database.
 */
#include "storage/player/SQLitePlayerDatabase.h"

#include "storage/player/NoteRows.h"

namespace orvane {

using sqlite::Connection;

PlayerNote SQLitePlayerDatabase::createNote(const PlayerNote& note) {
    queue().write([&](Connection& db) { NoteRows::insert(db, note); });
    return note;
}

PlayerNote SQLitePlayerDatabase::updateNote(const PlayerNote& note) {
    queue().write([&](Connection& db) { NoteRows::update(db, note); });
    return note;
}

void SQLitePlayerDatabase::deleteNote(const std::string& id) {
    queue().write([&](Connection& db) { NoteRows::remove(db, id); });
}

// Passes no entity filter, whereas the overload below supplies one, so both share the same query.
std::vector<PlayerNote> SQLitePlayerDatabase::fetchNotes(const std::string& profileID) {
    return queue().read([&](Connection& db) { return NoteRows::fetch(db, profileID, std::nullopt); });
}

std::vector<PlayerNote> SQLitePlayerDatabase::fetchNotes(const std::string& profileID, const std::string& entityType,
                                                         const std::string& entityKey) {
    // Type and key travel as one pair, so a filter cannot carry one without the other.
    return queue().read(
        [&](Connection& db) { return NoteRows::fetch(db, profileID, std::pair(entityType, entityKey)); });
}

}  // namespace orvane
