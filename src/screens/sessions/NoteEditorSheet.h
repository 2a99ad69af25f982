#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "features/sessions/NoteEditorForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace orvane {

class NotesModel;
class OrvaneButton;

// The window-modal sheet in which a note is written or edited. It closes
// after a successful write; a refused write keeps it open with the typed
// text and the model's error.
class NoteEditorSheet : public QDialog {
    Q_OBJECT
public:
    NoteEditorSheet(NotesModel& model, std::optional<std::string> entityType, std::optional<std::string> entityKey,
                    std::optional<PlayerNote> note, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* bodyField() const { return body_; }
    QCheckBox* pinToggle() const { return pin_; }
    OrvaneButton* saveButton() const { return save_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    // The error of the last refused write, empty when none.
    QString failureText() const;

    void save();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void saveFinished(const std::optional<std::string>& failure);
    void refresh();

    NotesModel& model_;
    NoteEditorForm form_;
    QVBoxLayout* column_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* body_ = nullptr;
    QCheckBox* pin_ = nullptr;
    OrvaneButton* save_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    QWidget* banner_ = nullptr;
};

}  // namespace orvane
