/*
 * Shows the notes of one scope as a column that is thrown away and built again from the model
 * whenever it signals a change. reload filters the model's notes, makes a row for each through
 * makeRow, and puts the new column in place of the old one. The row buttons send pinning and
 * deleting straight to the model, while adding and editing go through one editor sheet. No click
 * handler here touches the rows itself: they change when the model's signal leads back to reload.
 */
#include "screens/sessions/NotesSection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/sessions/NotesModel.h"
#include "features/sessions/NotesSectionContent.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NoteIconButton.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/RebuildFocus.h"
#include "ui/TodayDivider.h"

namespace orvane {

NotesSection::NotesSection(NotesModel& model, std::optional<std::string> entityType,
                           std::optional<std::string> entityKey, QString title, QWidget* parent)
    : QWidget(parent),
      model_(model),
      entityType_(std::move(entityType)),
      entityKey_(std::move(entityKey)),
      title_(std::move(title)) {
    setObjectName(QStringLiteral("notes-section"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // Room to spare goes below the section, never between its rows.
    layout_->addStretch(1);
    changed_ = model_.notesChanged().connect([this] { reload(); });
    reload();
}

void NotesSection::reload() {
    // A button may be what asked for this rebuild: let it finish first. The
    // focus stays where it was, so the page around does not scroll away.
    const RebuildFocus focus(content_);
    if (content_ != nullptr) {
        content_->hide();
        // Hiding takes the old column out of the layout's reckoning at once, while deletion waits
        // for the event loop, because the clicked button may be one of its children. The first
        // call, from the constructor, has no old column.
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    const auto visible = NotesSectionContent::visibleNotes(model_.notes(), entityType_, entityKey_);
    auto* header = new OrvaneSectionHeader(title_, QString::number(visible.size()), QString(), content_);
    header->setObjectName(QStringLiteral("notes-header"));
    column->addWidget(header);
    if (visible.empty()) {
        auto* empty = new PlainLabel(toQString(NotesSectionContent::emptyText), TextStyle::secondary,
                                     ColorToken::textSecondary, content_);
        empty->setObjectName(QStringLiteral("notes-empty"));
        empty->setWordWrap(true);
        column->addWidget(empty);
    } else {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(8);
        for (std::size_t index = 0; index < visible.size(); ++index) {
            rows->addWidget(makeRow(visible[index], content_));
            // A divider follows each row but the last: three notes get two, after indexes 0 and 1.
            if (index + 1 < visible.size()) {
                rows->addWidget(new TodayDivider(content_));
            }
        }
        column->addLayout(rows);
    }
    auto* add = new OrvaneButton(toQString(NotesSectionContent::addTitle), OrvaneButtonRole::secondary, true, content_);
    add->setObjectName(QStringLiteral("notes-add"));
    // Read once per rebuild, so a profile change reaches this button through the next reload.
    add->setEnabled(model_.activeProfileID().has_value());
    connect(add, &QAbstractButton::clicked, this, [this] { presentEditor(std::nullopt); });
    column->addWidget(add, 0, Qt::AlignLeft);
    // Index 0 keeps the column above the stretch that the constructor added.
    layout_->insertWidget(0, content_);
    // Shown now rather than on the next pass, so the focus can go back at once.
    content_->show();
    focus.restoreIn(content_);
}

QWidget* NotesSection::makeRow(const PlayerNote& note, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("note-row"));
    row->setProperty("noteID", toQString(note.id));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    if (const auto title = NotesSectionContent::titleLine(note)) {
        auto* titleLabel = new PlainLabel(toQString(*title), TextStyle::bodyEmphasis, ColorToken::textPrimary, row);
        titleLabel->setObjectName(QStringLiteral("note-title"));
        titleLabel->setWordWrap(true);
        text->addWidget(titleLabel);
    }
    auto* body = new NoteBodyLabel(toQString(note.bodyMarkdown), 4, row);
    body->setObjectName(QStringLiteral("note-body"));
    text->addWidget(body);
    text->addStretch(1);
    line->addLayout(text, 1);
    line->addSpacing(8);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(4);
    // The state is fixed when the row is made: a second click before the next rebuild asks for the
    // same new state again, and does not flip it back.
    const bool pinned = note.isPinnedToday;
    const QString pinTip = toQString(NotesSectionContent::pinToolTip(pinned));
    auto* pin = new NoteIconButton(toQString(NotesSectionContent::pinSymbol(pinned)),
                                   pinned ? ColorToken::accentAmber : ColorToken::textSecondary, pinTip, row);
    pin->setObjectName(QStringLiteral("note-pin"));
    pin->setToolTip(pinTip);
    auto* edit =
        new NoteIconButton(QStringLiteral("square.and.pencil"), ColorToken::textSecondary, QStringLiteral("Edit"), row);
    edit->setObjectName(QStringLiteral("note-edit"));
    auto* remove = new NoteIconButton(QStringLiteral("trash"), ColorToken::accentWine, QStringLiteral("Delete"), row);
    remove->setObjectName(QStringLiteral("note-delete"));
    for (auto* button : {pin, edit, remove}) {
        controls->addWidget(button, 0, Qt::AlignHCenter);
    }
    controls->addStretch(1);
    line->addLayout(controls);

    // The buttons outlive this call, so their handlers hold copies of the id or note and not the
    // reference passed in.
    connect(pin, &QAbstractButton::clicked, this,
            [this, id = note.id, pinned] { startDetached(model_.setNotePinnedToday(id, !pinned)); });
    connect(edit, &QAbstractButton::clicked, this, [this, note] { presentEditor(note); });
    connect(remove, &QAbstractButton::clicked, this, [this, id = note.id] { startDetached(model_.deleteNote(id)); });
    return row;
}

// Without a note the sheet starts a new one. The sheet is a child of the window rather than of
// content_, so a reload leaves it and its typed text alone. It deletes itself on close, which
// clears the QPointer; until then further calls do nothing, so a section has at most one sheet
// open.
void NotesSection::presentEditor(std::optional<PlayerNote> note) {
    if (editor_) {
        return;
    }
    editor_ = new NoteEditorSheet(model_, entityType_, entityKey_, std::move(note), window());
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->open();
}

}  // namespace orvane
