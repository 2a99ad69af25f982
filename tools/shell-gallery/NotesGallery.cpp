/*
 * Renders the notes section and the note editor to PNG files without putting a window on screen.
 * For each colour scheme, renderNotes builds every section on a backdrop with its own in-memory
 * model, then shares one more model between three editor sheets. The scheme is applied to the
 * backdrop first, the section or sheet is built on it, and saveNotesPicture then shows, settles
 * and grabs the result. The error picture comes last because it switches the shared model into its
 * refusing state.
 */
#include "NotesGallery.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <chrono>
#include <cstdio>

#include "features/sessions/NotesModel.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Puts the themed material behind the section. The scheme is looked up at paint time, so
// applyScheme has to run before the grab.
class NotesBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Fixed notes; every write is refused with `refusal` when it is set.
class GalleryNotesModel : public NotesModel {
public:
    std::vector<PlayerNote> noteList;
    std::optional<std::string> refusal;
    Signal<> changed;

    std::vector<PlayerNote> notes() const override { return noteList; }
    std::vector<std::string> pinnedNotesOrder() const override { return {}; }
    std::optional<std::string> activeProfileID() const override { return std::string("p1"); }
    // A fixed instant keeps text derived from the current time the same on every run.
    Instant now() const override { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}; }
    // None of the writes touches noteList or fires changed. Create and update hand back refusal,
    // where nullopt means the write was accepted; delete and pin return nothing, so a refusal
    // cannot reach their callers.
    Task<std::optional<std::string>> createNote(PlayerNote) override { co_return refusal; }
    Task<std::optional<std::string>> updateNote(PlayerNote) override { co_return refusal; }
    Task<void> deleteNote(std::string) override { co_return; }
    Task<void> setNotePinnedToday(std::string, bool) override { co_return; }
    Signal<>& notesChanged() override { return changed; }
};

// The profile is the same p1 that GalleryNotesModel reports as active. A nullopt title makes a
// note without one.
PlayerNote galleryNote(std::string id, std::optional<std::string> title, std::string body, bool pinned) {
    PlayerNote note;
    note.id = std::move(id);
    note.profileID = "p1";
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = pinned;
    return note;
}

void saveNotesPicture(QWidget& widget, const QDir& out, const QString& name, bool dark) {
    // Has to come before show(): the widget is then laid out and painted as a visible one, but no
    // window appears.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QApplication::processEvents();
    // With no event loop running, processEvents leaves deleteLater requests pending. Flushing them
    // here keeps widgets that were already replaced out of the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

void renderNotes(const QDir& out) {
    const std::vector<std::pair<QString, std::vector<PlayerNote>>> sections{
        {QStringLiteral("notes-section-empty"), {}},
        {QStringLiteral("notes-section-three"),
         {galleryNote("a", "Zulrah rotation", "Start magic phase with range prayer; *swap* at the _jad_ phase.", true),
          galleryNote("b", std::nullopt, "Bring a rake and ultracompost for the herb run.", false),
          galleryNote("c", "", "<b>Not bold</b> # not a heading `code`", false)}},
        {QStringLiteral("notes-section-six-lines"),
         {galleryNote("d", "Long note", "Line one\nLine two\nLine three\nLine four\nLine five\nLine six", false)}},
    };
    for (const bool dark : {true, false}) {
        for (const auto& [name, notes] : sections) {
            // Declared before the window, so it is destroyed after the window and the section that
            // uses it.
            GalleryNotesModel model;
            model.noteList = notes;
            NotesBackdrop window;
            OrvaneTheme::applyScheme(&window, dark);
            window.resize(440, 420);
            auto* section =
                new NotesSection(model, std::nullopt, std::nullopt, QStringLiteral("Profile notes"), &window);
            // Leaves equal margins in the 440 by 420 window: 20 + 400 + 20 across and 16 + 388 +
            // 16 down.
            section->setGeometry(20, 16, 400, 388);
            saveNotesPicture(window, out, name, dark);
        }

        GalleryNotesModel model;
        NotesBackdrop owner;
        OrvaneTheme::applyScheme(&owner, dark);
        {
            // Each sheet sits in its own block so that it is destroyed before owner, which would
            // otherwise try to delete a stack object as its child.
            NoteEditorSheet sheet(model, std::nullopt, std::nullopt, std::nullopt, &owner);
            sheet.bodyField()->setPlainText(QStringLiteral("Bring antivenom"));
            sheet.adjustSize();
            saveNotesPicture(sheet, out, QStringLiteral("note-editor-new"), dark);
        }
        {
            NoteEditorSheet sheet(model, std::nullopt, std::nullopt,
                                  galleryNote("e", "Herb run", "Ranarr at the farming guild.\nCompost first.", true),
                                  &owner);
            sheet.adjustSize();
            saveNotesPicture(sheet, out, QStringLiteral("note-editor-edit"), dark);
        }
        {
            // Set before save() so that the write comes back refused. It stays set for the rest of
            // this pass, and the next scheme starts with a new model.
            model.refusal = "The player database could not be written: disk I/O error";
            NoteEditorSheet sheet(model, std::nullopt, std::nullopt, std::nullopt, &owner);
            sheet.titleField()->setText(QStringLiteral("Herbs"));
            sheet.bodyField()->setPlainText(QStringLiteral("Ranarr at the farming guild"));
            sheet.save();
            // Sized after the save, so that whatever the save has added to the sheet by then
            // counts towards its height.
            sheet.adjustSize();
            saveNotesPicture(sheet, out, QStringLiteral("note-editor-error"), dark);
        }
    }
}

}  // namespace orvane
