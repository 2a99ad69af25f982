/*
 * Holds the editor's fields and turns them into a note to store, one save at a time. The
 * constructor fills the fields from an edited note; beginSave builds the result and locks the
 * form, and the caller must report the write's outcome to finishSave before another save can
 * begin.
 */
#include "features/sessions/NoteEditorForm.h"

#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

NoteEditorForm::NoteEditorForm(std::optional<std::string> entityType, std::optional<std::string> entityKey,
                               std::optional<PlayerNote> note)
    : entityType_(std::move(entityType)), entityKey_(std::move(entityKey)), note_(std::move(note)) {
    if (note_) {
        title = note_->title.value_or("");
        body = note_->bodyMarkdown;
        pinToday = note_->isPinnedToday;
    }
}

std::string NoteEditorForm::trimmed(const std::string& text) { return std::string(whitespace::trim(text)); }

bool NoteEditorForm::canSave() const { return !saving_ && !whitespace::isBlank(body); }

std::optional<PlayerNote> NoteEditorForm::beginSave(const std::string& activeProfileID,
                                                    const std::function<Instant()>& now) {
    if (!canSave()) {
        return std::nullopt;
    }
    const auto trimmedTitle = trimmed(title);
    PlayerNote note;
    if (note_) {
        // Starting from a copy carries over whatever the form has no field for.
        note = *note_;
    } else {
        note.id = randomUuidText();
        note.profileID = activeProfileID;
        note.entityType = entityType_;
        note.entityKey = entityKey_;
        note.createdAt = now();
    }
    // A title of white space alone is stored as none: "  Boss " gives "Boss", "   " gives no
    // title.
    note.title = trimmedTitle.empty() ? std::nullopt : std::optional(trimmedTitle);
    note.bodyMarkdown = trimmed(body);
    note.isPinnedToday = pinToday;
    note.updatedAt = now();
    saving_ = true;
    return note;
}

bool NoteEditorForm::finishSave(const std::optional<std::string>& failure) {
    saving_ = false;
    failureText_ = failure;
    return !failure.has_value();
}

}  // namespace orvane
