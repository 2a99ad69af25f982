/*
 * Draws a strip of loadout preset controls and forwards what the player does to a presenter, which
 * holds the decisions. Clicks, prompt results and picked files go to the presenter; signals from
 * the calculator, the presenter and the model lead back to refresh, which reads the state anew and
 * sets the dropdown, the buttons and the two text lines. Saving, renaming, duplicating, deleting
 * and reloading are started as detached tasks. Import goes through a file dialog first and then a
 * confirmation sheet.
 */
#include "screens/dps/DpsLoadoutPresetsRow.h"

#include <algorithm>

#include <QInputDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "features/dps/DpsCalculatorModel.h"
#include "features/dps/DpsCalculatorScreenModel.h"
#include "screens/dps/LoadoutImportConfirmationSheet.h"
#include "screens/dps/LoadoutSharingActions.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"
#include "ui/WrappingRowLayout.h"

namespace orvane {

namespace {

constexpr int kPresetsLabelWidth = 56;
constexpr int kPresetsControlWidth = 220;

OrvaneButton* presetsRowButton(const QString& text, OrvaneButtonRole role, const char* name, QWidget* parent) {
    auto* button = new OrvaneButton(text, role, true, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A name prompt with the field labelled "Name"; the message, when given, says
// what is stored.
QInputDialog* presetsNamePrompt(QWidget* parent, const QString& title, const QString& message, const QString& accept,
                                const QString& text) {
    auto* prompt = new QInputDialog(parent);
    // The prompt frees itself on closing, so the row holds it through a QPointer that turns null
    // by itself.
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    // The window's scheme, whatever the desktop's.
    OrvaneTheme::applyScheme(prompt, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    prompt->setWindowModality(Qt::WindowModal);
    prompt->setWindowTitle(title);
    prompt->setInputMode(QInputDialog::TextInput);
    prompt->setLabelText(message.isEmpty() ? QStringLiteral("Name") : message);
    prompt->setOkButtonText(accept);
    prompt->setCancelButtonText(QStringLiteral("Cancel"));
    prompt->setTextValue(text);
    // QInputDialog has no accessor for its line edit, hence the search. When a message takes the
    // label's place, the placeholder and accessible name still tell that a name is wanted.
    if (auto* field = prompt->findChild<QLineEdit*>()) {
        field->setPlaceholderText(QStringLiteral("Name"));
        field->setAccessibleName(QStringLiteral("Name"));
    }
    return prompt;
}

}  // namespace

// The profile and the clock are passed as functions, so the presenter gets the current value at
// each call rather than the one at construction. Both capture the model by reference, so the model
// must outlive this row.
DpsLoadoutPresetsRow::DpsLoadoutPresetsRow(DpsCalculatorScreenModel& model, DpsPresetsRowPresenter::Lane lane,
                                           QWidget* parent)
    : QWidget(parent),
      model_(model),
      presenter_(std::make_unique<DpsPresetsRowPresenter>(
          model.calculator(), [&model] { return model.activeProfileID(); }, [&model] { return model.now(); },
          std::move(lane))) {
    setObjectName(QStringLiteral("dps-presets-row"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Presets"), QStringLiteral("Save \u00b7 share"), {}, this));

    // Wraps onto more lines in a lane narrower than the dropdown and seven buttons.
    controls_ = new WrappingRowLayout(12, 8);
    load_ = presetsRowButton(QStringLiteral("Load"), OrvaneButtonRole::quiet, "dps-preset-load", this);
    save_ = presetsRowButton(QStringLiteral("Save\u2026"), OrvaneButtonRole::quiet, "dps-preset-save", this);
    rename_ = presetsRowButton(QStringLiteral("Rename\u2026"), OrvaneButtonRole::quiet, "dps-preset-rename", this);
    duplicate_ = presetsRowButton(QStringLiteral("Duplicate"), OrvaneButtonRole::quiet, "dps-preset-duplicate", this);
    delete_ = presetsRowButton(QStringLiteral("Delete"), OrvaneButtonRole::destructive, "dps-preset-delete", this);
    export_ = presetsRowButton(QStringLiteral("Export\u2026"), OrvaneButtonRole::quiet, "dps-preset-export", this);
    import_ = presetsRowButton(QStringLiteral("Import\u2026"), OrvaneButtonRole::quiet, "dps-preset-import", this);
    for (auto* button : {load_, save_, rename_, duplicate_, delete_, export_, import_}) {
        controls_->addWidget(button);
    }
    column->addLayout(controls_);

    status_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentMoss, this);
    status_->setObjectName(QStringLiteral("dps-presets-status"));
    status_->setWordWrap(true);
    column->addWidget(status_);
    issue_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentClay, this);
    issue_->setObjectName(QStringLiteral("dps-presets-issue"));
    issue_->setWordWrap(true);
    column->addWidget(issue_);

    connect(load_, &QAbstractButton::clicked, this, [this] { presenter_->applySelected(); });
    connect(save_, &QAbstractButton::clicked, this, [this] { openSavePrompt(); });
    connect(rename_, &QAbstractButton::clicked, this, [this] { openRenamePrompt(); });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] { startDetached(presenter_->duplicateSelected()); });
    // No confirmation: the buttons go off while it runs, so a second click waits for the list it leaves.
    connect(delete_, &QAbstractButton::clicked, this, [this] { startDetached(presenter_->deleteSelected()); });
    connect(export_, &QAbstractButton::clicked, this, [this] { exportSelected(); });
    connect(import_, &QAbstractButton::clicked, this, [this] { importFile(); });

    auto& calculator = model_.calculator();
    // The new value is ignored because refresh reads everything again, so one handler serves
    // observables of different types.
    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(calculator.presets.observe(redraw));
    connections_.push_back(calculator.selectedPresetID.observe(redraw));
    connections_.push_back(calculator.statusMessage.observe(redraw));
    connections_.push_back(calculator.presetsIssue.observe(redraw));
    connections_.push_back(presenter_->changed().connect([this] { refresh(); }));
    // The redraw comes first and does not wait for the reload, which is started detached.
    connections_.push_back(model_.activeProfileChanged().connect([this] {
        refresh();
        reload();
    }));
    refresh();
}

// Order matters: the connections go first so that no signal can reach refresh during teardown. The
// sheet is a child of the window, not of this row, and holds a bare pointer to the presenter, so
// it has to go before presenter_ does. Deleting a null pointer is harmless when no dialog is open.
DpsLoadoutPresetsRow::~DpsLoadoutPresetsRow() {
    connections_.clear();
    delete sheet_.data();
    delete prompt_.data();
}

// Turns null once the sheet is deleted, which happens slightly after it closes.
LoadoutImportConfirmationSheet* DpsLoadoutPresetsRow::importSheet() const { return sheet_.data(); }

QInputDialog* DpsLoadoutPresetsRow::namePrompt() const { return prompt_.data(); }

void DpsLoadoutPresetsRow::setFileDialogs(ExportDialogs* dialogs) { dialogs_ = dialogs; }

// Dialogs handed in through setFileDialogs win. The row's own are made on first use and not in the
// constructor, because window() gives the real top-level window only once the row has been placed
// in it.
ExportDialogs& DpsLoadoutPresetsRow::dialogs() {
    if (dialogs_ != nullptr) {
        return *dialogs_;
    }
    if (!ownDialogs_) {
        ownDialogs_ = std::make_unique<QtExportDialogs>(window());
    }
    return *ownDialogs_;
}

void DpsLoadoutPresetsRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; only a show made by the program reloads the list.
    if (!event->spontaneous()) {
        reload();
    }
}

void DpsLoadoutPresetsRow::reload() { startDetached(presenter_->reload()); }

// Sets every control from the presenter's present state and keeps nothing from the last call, so
// it can run after any signal and in any order. A line without text is hidden, so it takes up no
// space.
void DpsLoadoutPresetsRow::refresh() {
    refreshDropdown();
    const auto buttons = presenter_->buttons();
    load_->setEnabled(buttons.load);
    save_->setEnabled(buttons.save);
    rename_->setEnabled(buttons.rename);
    duplicate_->setEnabled(buttons.duplicate);
    delete_->setEnabled(buttons.remove);
    export_->setEnabled(buttons.exportFile);
    import_->setEnabled(buttons.importFile);
    const auto status = presenter_->statusLine();
    status_->setText(toQString(status.value_or(std::string())));
    status_->setVisible(status.has_value());
    const auto issue = presenter_->issueLine();
    issue_->setText(toQString(issue.value_or(std::string())));
    issue_->setVisible(issue.has_value());
}

// Keeps the dropdown while its labels are unchanged and at most moves the selection; a changed
// list gets a new dropdown in the same place.
void DpsLoadoutPresetsRow::refreshDropdown() {
    QStringList labels;
    for (const auto& id : presenter_->optionIDs()) {
        labels << toQString(presenter_->optionLabel(id));
    }
    const auto selectedID = model_.calculator().selectedPresetID();
    const QString selection = toQString(presenter_->optionLabel(selectedID));
    // Two presets may share a name: the selected one is found by its id.
    const auto ids = presenter_->optionIDs();
    const auto found = std::find(ids.begin(), ids.end(), selectedID);
    // With three ids and the last one selected this gives 2. A selection that is not in the list
    // gives -1, and the label text is used instead.
    const int selectedIndex = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    const auto select = [&](OrvaneDropdown& dropdown) {
        if (selectedIndex >= 0) {
            dropdown.setSelectedIndex(selectedIndex);
        } else {
            dropdown.setSelection(selection);
        }
    };
    if (dropdown_ != nullptr && labels == dropdownLabels_) {
        // Text and index are both compared: going from the first to the second of two presets with
        // the same name changes the index alone.
        if (dropdown_->selection() != selection || dropdown_->selectedIndex() != selectedIndex) {
            select(*dropdown_);
        }
        return;
    }
    dropdownLabels_ = labels;
    auto* fresh =
        new OrvaneDropdown(QStringLiteral("Preset"), labels, selection, kPresetsControlWidth, kPresetsLabelWidth, this);
    fresh->setObjectName(QStringLiteral("dps-preset-picker"));
    // Done before the connect below, so setting the initial selection cannot come back as a pick
    // by the player.
    select(*fresh);
    // Choosing only selects; "Load" writes the lane.
    connect(fresh, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        // The ids are read at pick time, not captured: a list whose ids changed under equal labels
        // keeps this dropdown. The bounds check covers a list that has become shorter meanwhile.
        const auto ids = presenter_->optionIDs();
        if (index >= 0 && static_cast<std::size_t>(index) < ids.size()) {
            presenter_->select(ids[static_cast<std::size_t>(index)]);
        }
    });
    if (dropdown_ != nullptr) {
        const int index = controls_->indexOf(dropdown_);
        // takeAt hands over the layout item, and deleting that leaves the widget itself alive. The
        // index was read beforehand so that the new dropdown lands in the same place.
        delete controls_->takeAt(index);
        controls_->insertWidget(index, fresh);
        // The old one may be the sender of the pick that got here.
        dropdown_->hide();
        dropdown_->setObjectName(QString());
        dropdown_->deleteLater();
    } else {
        // On the first build the buttons are already in the layout, so index 0 puts the dropdown
        // ahead of them.
        controls_->insertWidget(0, fresh);
    }
    dropdown_ = fresh;
}

void DpsLoadoutPresetsRow::openSavePrompt() {
    // At most one prompt exists at a time, whether for saving or renaming, since both share
    // prompt_.
    delete prompt_.data();
    auto* prompt = presetsNamePrompt(this, QStringLiteral("Save loadout"),
                                     QStringLiteral("Stores style, levels, gear, prayer, and potion for this profile."),
                                     QStringLiteral("Save"), toQString(presenter_->suggestedSaveName()));
    prompt->setObjectName(QStringLiteral("dps-save-loadout-prompt"));
    // Emitted only on accepting, so Cancel saves nothing. The name goes to the presenter just as
    // typed.
    connect(prompt, &QInputDialog::textValueSelected, this,
            [this](const QString& name) { startDetached(presenter_->saveCurrent(name.toStdString())); });
    prompt_ = prompt;
    // Returns at once, without an event loop of its own; the answer arrives through the connection
    // above.
    prompt->open();
}

void DpsLoadoutPresetsRow::openRenamePrompt() {
    delete prompt_.data();
    auto* prompt = presetsNamePrompt(this, QStringLiteral("Rename preset"), QString(), QStringLiteral("Rename"),
                                     toQString(presenter_->renameSuggestion()));
    prompt->setObjectName(QStringLiteral("dps-rename-preset-prompt"));
    connect(prompt, &QInputDialog::textValueSelected, this,
            [this](const QString& name) { startDetached(presenter_->renameSelected(name.toStdString())); });
    prompt_ = prompt;
    prompt->open();
}

void DpsLoadoutPresetsRow::exportSelected() {
    // Without bytes there is nothing to write, so no file dialog is opened.
    const auto bytes = presenter_->exportBytes();
    if (!bytes) {
        return;
    }
    presenter_->exportFinished(LoadoutSharingActions::exportFile(*bytes, presenter_->exportFileName(), dialogs()));
}

// The presenter is told before the file dialog opens and then gets whatever the pick yields. The
// sheet follows only if that leaves it with an envelope.
void DpsLoadoutPresetsRow::importFile() {
    presenter_->beginImport();
    presenter_->importPicked(LoadoutSharingActions::pickImportFile(dialogs()));
    if (presenter_->importEnvelope()) {
        presentSheet();
    }
}

// Needs an envelope in the presenter, as it is dereferenced without a check here; importFile makes
// sure of that.
void DpsLoadoutPresetsRow::presentSheet() {
    delete sheet_.data();
    auto* presenter = presenter_.get();
    auto* sheet = new LoadoutImportConfirmationSheet(
        *presenter_->importEnvelope(), model_.activeProfileID(),
        [presenter](OrvaneRSLoadoutEnvelope envelope) { return presenter->commitImport(std::move(envelope)); },
        window());
    sheet_ = sheet;
    // However it closes, the picked file goes with it.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // Only the current sheet may dismiss the import; if sheet_ points to another one, the
        // envelope belongs to that.
        if (sheet_.data() == sheet) {
            presenter_->dismissImport();
        }
        // The sheet is the sender of this signal, so it must not be deleted on the spot.
        sheet->deleteLater();
    });
    sheet->open();
}

}  // namespace orvane
