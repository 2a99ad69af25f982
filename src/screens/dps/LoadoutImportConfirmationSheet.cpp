/*
 * Shows what a picked loadout contains and runs its import once the player confirms. A click on
 * the add button reaches commit(), which asks content_ for leave to begin and starts
 * runLoadoutImport() as a detached task. Its answer comes back through finish(), which either
 * closes the dialog or puts a warning banner above the buttons for another try. content_ decides
 * which buttons are enabled, and refresh() copies that to them after each change that leaves the
 * sheet open.
 */
#include "screens/dps/LoadoutImportConfirmationSheet.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "features/dps/LoadoutSharing.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The sheet may be gone when the import answers.
Task<void> runLoadoutImport(LoadoutImportConfirmationSheet::ImportAction action, OrvaneRSLoadoutEnvelope envelope,
                            QPointer<QObject> sheet, std::function<void(std::optional<std::string>)> finished) {
    // The action and the envelope are held by value in the coroutine's frame, so both last through
    // the wait even if the sheet is destroyed meanwhile.
    auto import = action(std::move(envelope));
    auto failure = co_await import;
    // The callback holds a bare pointer to the sheet, so it may run only while this guard is still
    // set; otherwise the answer is dropped.
    if (sheet) {
        finished(std::move(failure));
    }
}

}  // namespace

// Only the presence of a profile ID is passed on to content_; the ID itself is not kept.
LoadoutImportConfirmationSheet::LoadoutImportConfirmationSheet(OrvaneRSLoadoutEnvelope envelope,
                                                               std::optional<std::string> profileID,
                                                               ImportAction onImport, QWidget* parent)
    : QDialog(parent), envelope_(std::move(envelope)), onImport_(std::move(onImport)), content_(profileID.has_value()) {
    setObjectName(QStringLiteral("dps-loadout-import-sheet"));
    setWindowModality(Qt::WindowModal);
    // Without a parent to take the scheme from, the sheet is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(QString::fromUtf8(LoadoutImportSheetContent::title));
    setFixedWidth(560);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->addWidget(new PlainLabel(QString::fromUtf8(LoadoutImportSheetContent::title), TextStyle::screenTitle,
                                      ColorToken::textPrimary, this));
    auto* explanation = new PlainLabel(QString::fromUtf8(LoadoutImportSheetContent::explanation), TextStyle::secondary,
                                       ColorToken::textSecondary, this);
    explanation->setWordWrap(true);
    column_->addWidget(explanation);

    // Every line but the count comes from the file and is shown verbatim.
    const auto preview = LoadoutSharing::preview(envelope_);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->setObjectName(QStringLiteral("dps-loadout-import-preview"));
    panel->contentLayout()->setSpacing(8);
    panel->contentLayout()->addWidget(
        new PlainLabel(toQString(preview.kind), TextStyle::caption, ColorToken::textSecondary, panel));
    auto* title = new PlainLabel(toQString(preview.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel);
    title->setObjectName(QStringLiteral("dps-loadout-import-title"));
    title->setWordWrap(true);
    panel->contentLayout()->addWidget(title);
    panel->contentLayout()->addWidget(
        new PlainLabel(toQString(preview.detail), TextStyle::secondary, ColorToken::textSecondary, panel));
    // countLine() can return nothing, and the panel then ends with the detail line.
    if (const auto count = LoadoutImportSheetContent::countLine(preview.equippedCount)) {
        auto* line = new PlainLabel(toQString(*count), TextStyle::caption, ColorToken::textSecondary, panel);
        line->setObjectName(QStringLiteral("dps-loadout-import-count"));
        panel->contentLayout()->addWidget(line);
    }
    column_->addWidget(panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("dps-loadout-import-cancel"));
    add_ = new OrvaneButton(QStringLiteral("Add to profile"), OrvaneButtonRole::primary, false, this);
    add_->setObjectName(QStringLiteral("dps-loadout-import-add"));
    buttons->addWidget(cancel_);
    buttons->addWidget(add_);
    column_->addLayout(buttons);

    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(add_, &QAbstractButton::clicked, this, [this] { commit(); });
    // Has to come after both buttons are made, since refresh() uses them without a null check.
    refresh();
}

QString LoadoutImportConfirmationSheet::errorMessage() const {
    return toQString(content_.errorMessage().value_or(std::string()));
}

// Does nothing when content_ refuses to begin. The envelope is passed as a copy, so a second try
// after a failure sends the same complete loadout.
void LoadoutImportConfirmationSheet::commit() {
    if (!content_.beginCommit()) {
        return;
    }
    // Deleting the banner also takes it out of the layout. The pointer is cleared so that the next
    // commit() does not delete it twice.
    delete banner_;
    banner_ = nullptr;
    // The buttons are updated before the import starts, so finish() has the last word on them
    // however soon the answer comes.
    refresh();
    startDetached(runLoadoutImport(onImport_, envelope_, QPointer<QObject>(this),
                                   [this](std::optional<std::string> failure) { finish(std::move(failure)); }));
}

// finishCommit() must run first: it takes over the failure text, which errorMessage() then reads
// back from content_ for the banner.
void LoadoutImportConfirmationSheet::finish(std::optional<std::string> failure) {
    if (content_.finishCommit(std::move(failure))) {
        accept();
        return;
    }
    banner_ = new OrvaneWarningBanner(QString::fromUtf8(LoadoutImportSheetContent::failureTitle), errorMessage(), false,
                                      this);
    banner_->setObjectName(QStringLiteral("dps-loadout-import-failure"));
    // The column holds the title, explanation, preview panel and button row, so its count is 4 and
    // index 3 places the banner between preview and buttons.
    column_->insertWidget(column_->count() - 1, banner_);
    refresh();
}

void LoadoutImportConfirmationSheet::refresh() {
    cancel_->setEnabled(content_.cancelEnabled());
    add_->setEnabled(content_.commitEnabled());
}

void LoadoutImportConfirmationSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
