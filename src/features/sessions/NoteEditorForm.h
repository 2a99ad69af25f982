#pragma once

#include <optional>
#include <string>

#include <functional>

#include "foundation/Instant.h"
#include "records/notes/PlayerNote.h"

namespace orvane {

// The note editor without its widgets: the fields, when the note may be
// saved, the one save in flight and why the last one left the sheet open.
class NoteEditorForm {
public:
    // A new note of the scope (`note` none) or an edit of `note`.
    NoteEditorForm(std::optional<std::string> entityType, std::optional<std::string> entityKey,
                   std::optional<PlayerNote> note);

    std::string title;
    std::string body;
    bool pinToday = false;

    bool isNew() const { return !note_.has_value(); }
    std::string heading() const { return isNew() ? "New Note" : "Edit Note"; }
    std::string saveTitle() const { return isNew() ? "Create" : "Save"; }

    // A body that is blank once trimmed cannot be saved, nor can a second
    // note while one save still runs.
    bool canSave() const;
    bool isSaving() const { return saving_; }
    const std::optional<std::string>& failureText() const { return failureText_; }

    // White space and line breaks removed from both ends.
    static std::string trimmed(const std::string& text);

    // The note to store for a press of Create or Save, or none while the
    // form cannot save. A new note gets a fresh id, the active profile and
    // the scope; an edit keeps id, profile, scope and creation time. The
    // times are read from the clock, each on its own.
    std::optional<PlayerNote> beginSave(const std::string& activeProfileID, const std::function<Instant()>& now);
    // The write answered: a failure keeps the sheet open with its text; true
    // when the sheet may close.
    bool finishSave(const std::optional<std::string>& failure);

private:
    std::optional<std::string> entityType_;
    std::optional<std::string> entityKey_;
    std::optional<PlayerNote> note_;
    bool saving_ = false;
    std::optional<std::string> failureText_;
};

}  // namespace orvane
