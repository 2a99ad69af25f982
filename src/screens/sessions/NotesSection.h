#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>

#include "foundation/Signal.h"
#include "records/notes/PlayerNote.h"

class QVBoxLayout;

namespace orvane {

class NotesModel;
class NoteEditorSheet;

// The notes of one scope (free-standing, or one entity's) with their pin,
// edit and delete buttons and "Add Note". Rebuilt from the model on every
// change; the editor sheet does the writes of adding and editing.
class NotesSection : public QWidget {
    Q_OBJECT
public:
    NotesSection(NotesModel& model, std::optional<std::string> entityType, std::optional<std::string> entityKey,
                 QString title, QWidget* parent = nullptr);

    // The open editor sheet, if any.
    NoteEditorSheet* editor() const { return editor_; }
    void presentEditor(std::optional<PlayerNote> note);

    void reload();

private:
    QWidget* makeRow(const PlayerNote& note, QWidget* parent);

    NotesModel& model_;
    std::optional<std::string> entityType_;
    std::optional<std::string> entityKey_;
    QString title_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
    QPointer<NoteEditorSheet> editor_;
    SignalConnection changed_;
};

}  // namespace orvane
