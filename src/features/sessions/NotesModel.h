#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/notes/PlayerNote.h"

namespace orvane {

// What the notes section and its editor need of the application model.
// Everything here lives on the main thread.
class NotesModel {
public:
    virtual ~NotesModel() = default;

    // The active profile's notes, newest change first.
    virtual std::vector<PlayerNote> notes() const = 0;
    virtual std::vector<std::string> pinnedNotesOrder() const = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual Instant now() const = 0;

    // Each answers the write's failure text: none when it was stored or
    // nothing was written (no store, no active profile).
    virtual Task<std::optional<std::string>> createNote(PlayerNote note) = 0;
    virtual Task<std::optional<std::string>> updateNote(PlayerNote note) = 0;
    virtual Task<void> deleteNote(std::string id) = 0;
    virtual Task<void> setNotePinnedToday(std::string id, bool pinned) = 0;

    // Emitted whenever the notes, their order or the active profile change.
    virtual Signal<>& notesChanged() = 0;
};

}  // namespace orvane
