/*
 * Drives a form for one hand-entered attempt, with form_ holding the state and the widgets around
 * it. The constructor seeds form_, builds the controls and connects them, so an edit is copied
 * straight into form_; refresh() then reads the Save button, the wave placeholder and the banner
 * back out of it. A save asks form_ for an entry, sends it to the model in a detached coroutine,
 * and comes back through saveFinished(), which either closes the sheet or refreshes it. Each
 * showing seeds the form again, and each change signal from the model runs refresh() too.
 */
#include "screens/attempts/ManualAttemptSheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/attempts/AttemptTrendsModel.h"
#include "features/attempts/AttemptsToolModel.h"
#include "screens/sessions/NoteBodyEditor.h"
#include "ui/DropdownField.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

// Runs one save; the sheet may be gone (cancelled) by the time the store answers.
Task<void> runManualAttemptSave(AttemptsToolModel& model, ManualAttemptEntry entry,
                                std::optional<std::string> reloadEncounterSlug, QPointer<ManualAttemptSheet> sheet,
                                std::function<void(const ManualAttemptSaveResult&)> finished) {
    // The task is kept in a named local so that it lives in this coroutine's frame until the
    // answer arrives. The entry, the slug and the callback were taken by value for the same
    // reason; the model is a plain reference and must outlive the save.
    auto save = model.saveManualAttempt(std::move(entry), std::move(reloadEncounterSlug));
    const ManualAttemptSaveResult result = co_await save;
    // The callback captures the raw sheet pointer, so this check, made after the wait and not
    // before it, is what allows the call. With the sheet gone the model has still had the entry;
    // only the answer is dropped.
    if (sheet) {
        finished(result);
    }
}

// The colours are resolved to fixed #rrggbb strings for one scheme. A field styled here does not
// follow a later scheme change unless the style is built and set again.
QString manualFieldStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 5px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

// Returns a row without a parent: the layout it is added to gives it one. Adding the field to the
// row's layout makes the row its parent, so the caller keeps only a pointer to it.
QWidget* labelledManualField(const QString& label, int labelWidth, QLineEdit* field) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* title = new PlainLabel(label, TextStyle::bodyEmphasis, ColorToken::textPrimary);
    title->setFixedWidth(labelWidth);
    line->addWidget(title);
    line->addWidget(field);
    return row;
}

}  // namespace

ManualAttemptSheet::ManualAttemptSheet(AttemptsToolModel& model, std::optional<std::string> preferredEncounterSlug,
                                       SavedAction onSaved, QWidget* parent)
    : QDialog(parent),
      model_(model),
      form_(model.trends().encounterCatalog(), std::move(preferredEncounterSlug)),
      onSaved_(std::move(onSaved)) {
    setObjectName(QStringLiteral("manual-attempt-sheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Log attempt"));
    // A sheet with a parent takes the parent's scheme, and one without is dark. This has to come
    // before `dark` is read below, since the line edits' style is built from that value.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setMinimumSize(480, 420);
    // Seeded before any control exists, so the dropdowns can be built with the form's choice
    // already selected. The sheet's own seedDefaults() would not do here, as it uses encounter_,
    // which is still null.
    form_.seedDefaults();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport must not fill itself, or it would cover the background that paintEvent() draws
    // on the sheet beneath it.
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(16, 16, 16, 16);
    auto* columnHost = new QWidget;
    columnHost->setMaximumWidth(520);
    pageLayout->addWidget(columnHost, 1, Qt::AlignTop | Qt::AlignLeft);
    // The page has its layout by now, which QScrollArea asks for before it takes a widget. page_
    // is kept because sizeHint() measures the page and not the scroll area.
    scroll->setWidget(page);
    page_ = page;

    column_ = new QVBoxLayout(columnHost);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);

    // Header.
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new PlainLabel(QStringLiteral("Log attempt"), TextStyle::screenTitle, ColorToken::textPrimary));
    titleRow->addWidget(new SourceBadge(FactSource::manual), 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    header->addLayout(titleRow);
    auto* intro = new PlainLabel(QStringLiteral("Quick offline entry when Connect telemetry is unavailable. Saved as a "
                                                "normal attempt with a Manual source badge."),
                                 TextStyle::secondary, ColorToken::textSecondary);
    intro->setWordWrap(true);
    header->addWidget(intro);
    column_->addLayout(header);

    // Form.
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false);
    QVBoxLayout* fields = panel->contentLayout();
    fields->setSpacing(12);
    QStringList encounterLabels;
    // The labels follow the order of encounterOptions(), because the selection handler turns the
    // dropdown's index back into a slug by position. Sorting or filtering the labels alone would
    // select the wrong encounter.
    for (const auto& slug : form_.encounterOptions()) {
        encounterLabels.push_back(toQString(form_.encounterOptionLabel(slug)));
    }
    encounter_ = new OrvaneDropdown(
        QStringLiteral("Encounter"), encounterLabels,
        form_.encounterSlug.empty() ? QString() : toQString(form_.encounterOptionLabel(form_.encounterSlug)), 240, 88);
    encounter_->setObjectName(QStringLiteral("manual-attempt-encounter"));
    fields->addWidget(encounter_, 0, Qt::AlignLeft);
    QStringList outcomeLabels;
    for (const auto outcome : ManualAttemptForm::outcomeOptions()) {
        outcomeLabels.push_back(toQString(ManualAttemptForm::outcomeOptionLabel(outcome)));
    }
    outcome_ = new OrvaneDropdown(QStringLiteral("Outcome"), outcomeLabels,
                                  toQString(ManualAttemptForm::outcomeOptionLabel(form_.outcome)), 240, 88);
    outcome_->setObjectName(QStringLiteral("manual-attempt-outcome"));
    fields->addWidget(outcome_, 0, Qt::AlignLeft);

    // The controls keep their full width whatever the option's text.
    for (OrvaneDropdown* menu : {encounter_, outcome_}) {
        for (auto* field : menu->findChildren<DropdownField*>()) {
            field->setMinimumWidth(240);
        }
    }

    wave_ = new QLineEdit;
    wave_->setObjectName(QStringLiteral("manual-attempt-wave"));
    duration_ = new QLineEdit;
    duration_->setObjectName(QStringLiteral("manual-attempt-duration"));
    duration_->setPlaceholderText(QStringLiteral("Minutes"));
    for (QLineEdit* field : {wave_, duration_}) {
        field->setMaximumWidth(120);
        field->setFont(OrvaneTheme::digitsFont(TextStyle::body));
        field->setStyleSheet(manualFieldStyle(dark));
    }
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(16);
    numbers->addWidget(labelledManualField(QStringLiteral("Wave"), 88, wave_));
    numbers->addWidget(labelledManualField(QStringLiteral("Duration"), 72, duration_));
    numbers->addStretch(1);
    fields->addLayout(numbers);

    auto* notesBlock = new QVBoxLayout;
    notesBlock->setSpacing(4);
    notesBlock->addWidget(new PlainLabel(QStringLiteral("Notes"), TextStyle::bodyEmphasis, ColorToken::textPrimary));
    // Keyed in the dim border colour: the inset fill is all but the panel's own.
    auto* editor = new NoteBodyEditor(NoteBodyEditor::Look{4, 4, ColorToken::borderDim}, this);
    editor->setMinimumHeight(88);
    editor->setMaximumHeight(140);
    // notes_ is the text field inside the editor, not the editor around it: the text is read from
    // it, and keyPressEvent() compares it with the focused widget.
    notes_ = editor->field();
    notes_->setFont(OrvaneTheme::font(TextStyle::body));
    notes_->setObjectName(QStringLiteral("manual-attempt-notes"));
    notesBlock->addWidget(editor);
    auto* hint = new PlainLabel(QStringLiteral("Optional — stored with the attempt for later review."),
                                TextStyle::caption, ColorToken::textSecondary);
    hint->setObjectName(QStringLiteral("manual-attempt-notes-hint"));
    notesBlock->addWidget(hint);
    fields->addLayout(notesBlock);
    column_->addWidget(panel);

    // An empty holder that keeps the banner's place between the form and the buttons, so refresh()
    // can swap banners without having to find a position in the column.
    bannerSlot_ = new QWidget;
    auto* slotLayout = new QVBoxLayout(bannerSlot_);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(bannerSlot_);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::secondary, true);
    cancel_->setObjectName(QStringLiteral("manual-attempt-cancel"));
    save_ = new OrvaneButton(QStringLiteral("Save attempt"), OrvaneButtonRole::primary, true);
    save_->setObjectName(QStringLiteral("manual-attempt-save"));
    actions->addWidget(cancel_);
    actions->addWidget(save_);
    column_->addLayout(actions);
    column_->addStretch(1);

    // With slugs a, b and c, index 2 stores c. An index of -1 or 3 leaves the form's slug alone;
    // the sign is tested before the cast, which would turn -1 into a huge number. The refresh
    // follows because the Save state, placeholder and banner are all read from the form.
    connect(encounter_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        const auto slugs = form_.encounterOptions();
        if (index >= 0 && static_cast<std::size_t>(index) < slugs.size()) {
            form_.encounterSlug = slugs[static_cast<std::size_t>(index)];
        }
        refresh();
    });
    connect(outcome_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        const auto outcomes = ManualAttemptForm::outcomeOptions();
        if (index >= 0 && static_cast<std::size_t>(index) < outcomes.size()) {
            form_.outcome = outcomes[static_cast<std::size_t>(index)];
        }
    });
    // The three text handlers store exactly what was typed. Nothing is parsed or rejected here, so
    // the form may hold text that is not a number until a save is tried.
    connect(wave_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.waveText = text.toStdString(); });
    connect(duration_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.durationMinutesText = text.toStdString(); });
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] { form_.notes = notes_->toPlainText().toStdString(); });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(save_, &QAbstractButton::clicked, this, [this] { save(); });
    // The active profile belongs to the model, so a change there can alter whether saving is
    // possible and which banner applies while the sheet is open.
    modelChanged_ = model_.changed().connect([this] { refresh(); });
    refresh();
}

QSize ManualAttemptSheet::sizeHint() const {
    // The whole form, buttons included, when the screen has room: a scroll
    // area alone asks for only a few lines of its content.
    QSize wanted = page_->sizeHint().expandedTo(minimumSize());
    // The screen limit comes last and so wins over the minimum. A page asking for 400 by 700 grows
    // to 480 by 700, and on a screen with 600 points of free height the hint becomes 480 by 600.
    if (const QScreen* shown = screen()) {
        wanted = wanted.boundedTo(shown->availableGeometry().size());
    }
    return wanted;
}

bool ManualAttemptSheet::hasActiveProfile() const { return model_.activeProfileID().has_value(); }

void ManualAttemptSheet::seedDefaults() {
    form_.seedDefaults();
    // The dropdown keeps a selection of its own and has to be told of the new slug. An empty slug
    // selects the empty text, just as in the constructor.
    encounter_->setSelection(form_.encounterSlug.empty() ? QString()
                                                         : toQString(form_.encounterOptionLabel(form_.encounterSlug)));
    refresh();
}

// Both the button and the Return key end up here, and Return does so even while the button is
// disabled. It is therefore beginSave()'s empty result, not the button's state, that stops a save.
void ManualAttemptSheet::save() {
    auto entry = form_.beginSave(hasActiveProfile());
    // Refreshed before the early return, so that whatever beginSave() changed in the form shows in
    // both cases: when it gave an entry and when it refused.
    refresh();
    if (!entry) {
        return;
    }
    // The encounter passed for reloading is the form's preferred one, which need not be the one
    // selected in the dropdown.
    startDetached(runManualAttemptSave(model_, std::move(*entry), form_.preferredEncounterSlug(),
                                       QPointer<ManualAttemptSheet>(this),
                                       [this](const ManualAttemptSaveResult& result) { saveFinished(result); }));
}

void ManualAttemptSheet::saveFinished(const ManualAttemptSaveResult& result) {
    if (form_.finishSave(result)) {
        // The owner hears of the attempt before accept() closes the sheet. A result the form takes
        // as finished but that carries no attempt closes the sheet without the callback.
        if (onSaved_ && result.attempt) {
            onSaved_(*result.attempt);
        }
        accept();
        return;
    }
    refresh();
}

void ManualAttemptSheet::refresh() {
    const bool profile = hasActiveProfile();
    save_->setText(toQString(form_.saveTitle()));
    save_->setEnabled(form_.canSave(profile));
    wave_->setPlaceholderText(toQString(form_.wavePlaceholder()));
    const auto shown = form_.banner(profile);
    // The banner's texts are kept on it as properties to be compared here. An unchanged banner
    // stays in place, so a model signal that alters nothing visible does not destroy and rebuild
    // it.
    const bool same = banner_ != nullptr && shown &&
                      banner_->property("bannerTitle").toString() == toQString(shown->title) &&
                      banner_->property("bannerMessage").toString() == toQString(shown->message);
    if (same) {
        return;
    }
    // Reached when the text differs, when a banner is needed for the first time, or when none is
    // wanted. Deleting null does nothing, and deleting a real banner also takes it out of the
    // slot's layout. The pointer is cleared at once because banner() hands it out.
    delete banner_;
    banner_ = nullptr;
    if (shown) {
        banner_ = new OrvaneWarningBanner(toQString(shown->title), toQString(shown->message), false, bannerSlot_);
        banner_->setObjectName(QStringLiteral("manual-attempt-banner"));
        banner_->setProperty("bannerTitle", toQString(shown->title));
        banner_->setProperty("bannerMessage", toQString(shown->message));
        bannerSlot_->layout()->addWidget(banner_);
    }
}

void ManualAttemptSheet::showEvent(QShowEvent* event) {
    seedDefaults();
    // The first showing opens at the form's own size: only now are its parts
    // shown and counted, and Qt's default would be the scroll area's few lines.
    if (!sized_) {
        // Set once and never cleared, so a later showing of the same sheet keeps the size the
        // player gave it.
        sized_ = true;
        resize(sizeHint());
    }
    QDialog::showEvent(event);
}

void ManualAttemptSheet::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return in the notes belongs to the text, so it must not save. Other keys go on to QDialog,
    // whose handling of Escape is what cancels the sheet.
    if (enter && focusWidget() != notes_) {
        save();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ManualAttemptSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
