#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/notes/PlayerNote.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `note`, run inside the caller's transaction.
class NoteRows {
public:
    // A profile's notes, most recently updated first, then by id; only those of
    // one entity when given.
    static std::vector<PlayerNote> fetch(sqlite::Connection& db, const std::string& profileID,
                                         const std::optional<std::pair<std::string, std::string>>& entity);
    static void insert(sqlite::Connection& db, const PlayerNote& note);
    // Rewrites everything but the id, profile and creation time of the profile's note.
    static void update(sqlite::Connection& db, const PlayerNote& note);
    static void remove(sqlite::Connection& db, const std::string& id);
};

}  // namespace orvane
