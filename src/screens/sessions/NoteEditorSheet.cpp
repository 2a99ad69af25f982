/*
 * Edits one note in a window-modal sheet. Widget edits are copied into `form_` as they happen, and
 * `form_` decides whether saving is possible and what note is written. save() starts a detached
 * write through the model, and the answer comes back to saveFinished(), which closes the sheet or
 * shows a banner and leaves the typed text in place.
 */
#include "screens/sessions/NoteEditorSheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

#include "features/sessions/NotesModel.h"
#include "screens/sessions/NoteBodyEditor.h"
#include "ui/InsetFieldStyle.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// Runs one write; the sheet may be gone by the time the model answers.
Task<void> writeNoteAndReport(NotesModel& model, PlayerNote note, bool isNew, QPointer<QObject> sheet,
                              std::function<void(const std::optional<std::string>&)> finished) {
    // This coroutine can outlive the save() call that started it, so the note, the sheet pointer
    // and the callback are taken by value. The model is held by reference and has to live until
    // the write is done.
    std::optional<std::string> failure;
    if (isNew) {
        auto create = model.createNote(std::move(note));
        failure = co_await create;
    } else {
        auto update = model.updateNote(std::move(note));
        failure = co_await update;
    }
    // The callback captures the sheet as a plain pointer, so it may run only while the QPointer
    // still says the sheet exists.
    if (sheet) {
        finished(failure);
    }
}

// The sheets' inset fields, and a pin check box in the same inks.
QString noteFieldStyle(bool dark) {
    // name() gives the colour as #rrggbb, which a style sheet takes as it is. The fourth colour is
    // used twice, so a checked box has amber border and fill.
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return InsetFieldStyle::sheet(dark) +
           QStringLiteral(
               "QCheckBox { color: %1; spacing: 8px; }"
               "QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid %2; background: %3; }"
               "QCheckBox::indicator:checked { border-color: %4; background: %4; }")
               .arg(hex(ColorToken::textPrimary), hex(ColorToken::borderDim), hex(ColorToken::bgInset),
                    hex(ColorToken::accentAmber));
}

}  // namespace

NoteEditorSheet::NoteEditorSheet(NotesModel& model, std::optional<std::string> entityType,
                                 std::optional<std::string> entityKey, std::optional<PlayerNote> note, QWidget* parent)
    : QDialog(parent), model_(model), form_(std::move(entityType), std::move(entityKey), std::move(note)) {
    setObjectName(QStringLiteral("note-editor-sheet"));
    setWindowModality(Qt::WindowModal);
    // Applied before anything reads the scheme: `dark` below comes from this sheet, and
    // NoteBodyEditor asks its parent for the scheme while it is constructed. Without a parent the
    // sheet is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setWindowTitle(toQString(form_.heading()));
    setFixedWidth(480);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->addWidget(
        new PlainLabel(toQString(form_.heading()), TextStyle::screenTitle, ColorToken::textPrimary, this));

    title_ = new QLineEdit(toQString(form_.title), this);
    title_->setObjectName(QStringLiteral("note-title-field"));
    title_->setPlaceholderText(QStringLiteral("Title (optional)"));
    title_->setAccessibleName(QStringLiteral("Title (optional)"));
    title_->setStyleSheet(noteFieldStyle(dark));
    column_->addWidget(title_);

    column_->addWidget(new PlainLabel(QStringLiteral("Body"), TextStyle::bodyEmphasis, ColorToken::textPrimary, this));
    auto* editor = new NoteBodyEditor(this);
    // The sheet works with the plain text field inside the editor; the editor around it just
    // supplies the plate and the clipping.
    body_ = editor->field();
    body_->setPlainText(toQString(form_.body));
    column_->addWidget(editor);

    pin_ = new QCheckBox(QStringLiteral("Pin to Today"), this);
    pin_->setObjectName(QStringLiteral("note-pin-toggle"));
    pin_->setFont(OrvaneTheme::font(TextStyle::secondary));
    pin_->setStyleSheet(noteFieldStyle(dark));
    pin_->setChecked(form_.pinToday);
    column_->addWidget(pin_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("note-cancel"));
    save_ = new OrvaneButton(toQString(form_.saveTitle()), OrvaneButtonRole::primary, false, this);
    save_->setObjectName(QStringLiteral("note-save"));
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    column_->addLayout(buttons);

    // Connected after the fields are filled, so loading a note does not write back into the form.
    // Just the body's handler calls refresh(); if canSave() came to depend on the title or the
    // pin, their handlers would need it too.
    connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.title = text.toStdString(); });
    connect(body_, &QPlainTextEdit::textChanged, this, [this] {
        form_.body = body_->toPlainText().toStdString();
        refresh();
    });
    connect(pin_, &QCheckBox::toggled, this, [this](bool on) { form_.pinToday = on; });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(save_, &QAbstractButton::clicked, this, [this] { save(); });
    refresh();
}

QString NoteEditorSheet::failureText() const {
    return form_.failureText() ? toQString(*form_.failureText()) : QString();
}

// beginSave() gives no note when the form does not start a save, and then nothing is written. The
// time is passed as a function, so the form reads the model's clock itself.
void NoteEditorSheet::save() {
    auto note = form_.beginSave(model_.activeProfileID().value_or(std::string()), [this] { return model_.now(); });
    if (!note) {
        return;
    }
    // Done before the write starts, so the Save button already reflects the begun save if the
    // answer comes at once.
    refresh();
    startDetached(writeNoteAndReport(model_, std::move(*note), form_.isNew(), QPointer<QObject>(this),
                                     [this](const std::optional<std::string>& failure) { saveFinished(failure); }));
}

// finishSave() records the outcome and tells whether the sheet can close. Otherwise the sheet
// stays open and the failure text is read back from the form.
void NoteEditorSheet::saveFinished(const std::optional<std::string>& failure) {
    if (form_.finishSave(failure)) {
        accept();
        return;
    }
    // Deleting the earlier banner also removes it from the column, so repeated failures show just
    // one. The button row is then again the last of 6 items, and inserting at index 5 puts the new
    // banner right above it.
    delete banner_;
    banner_ = new OrvaneWarningBanner(QStringLiteral("Note not saved"), failureText(), false, this);
    banner_->setObjectName(QStringLiteral("note-save-failure"));
    // Above the buttons, so the text stays where it was typed.
    column_->insertWidget(column_->count() - 1, banner_);
    // The form's state has changed again, so Save is enabled if the form allows another try.
    refresh();
}

void NoteEditorSheet::refresh() { save_->setEnabled(form_.canSave()); }

void NoteEditorSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
