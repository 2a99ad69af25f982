/*
 * Lays out the controls for the Connect webhook: listener state, secret address, file import,
 * category switches and a button for a new address. The constructor builds the sections top to
 * bottom, then subscribes to the model and fills everything in. User actions go straight to the
 * model and change no label here. The answer comes back through the observers, nearly all of which
 * run the same full refresh; the address alone has its own handler. The section builders must run
 * before the subscriptions, since these walk the switches and write to the labels the builders
 * create.
 */
#include "screens/settings/SettingsConnectPanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>

#include "features/settings/ConnectCategoryGrid.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/CopyButton.h"
#include "screens/settings/MiddleElidedLabel.h"
#include "screens/settings/SettingsPanelParts.h"
#include "screens/settings/SymbolTextLabel.h"
#include "ui/ContentObjectIcon.h"
#include "ui/FoldingRow.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace settings_parts;

namespace {

constexpr const char* connectImportWarning =
    "Review the category toggles first. Bank, inventory, and gear exports can contain sensitive account data.";

}  // namespace

SettingsConnectPanel::SettingsConnectPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-connect"));
    auto* layout = contentLayout();
    layout->setSpacing(12);
    layout->addWidget(makeHeader());
    // Under the header's state: a refused post is the plug-in's, not a page's.
    postIssue_ = note(QString(), this);
    postIssue_->setObjectName(QStringLiteral("connect-post-issue"));
    layout->addWidget(postIssue_);
    layout->addWidget(makeAddressRow());
    layout->addWidget(
        note(QStringLiteral("Paste this secret loopback URL into Endpoint URL in the full/sideload plugin."), this));
    layout->addWidget(makeFileBridge());
    importStatus_ = note(QString(), this);
    importStatus_->setObjectName(QStringLiteral("connect-import-status"));
    layout->addWidget(importStatus_);
    layout->addWidget(makeCategoryGrid());
    layout->addWidget(makeFooter());

    // Whichever value changed, everything is drawn again from the model, so the observers need not
    // know which part of the panel they concern.
    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(model_.isListening().observe(redraw));
    connections_.push_back(model_.lastConnectEventAt().observe(redraw));
    connections_.push_back(model_.isImportingConnectFile().observe(redraw));
    connections_.push_back(model_.connectImportStatus().observe(redraw));
    connections_.push_back(model_.connectPostIssue().observe(redraw));
    // Each category has its own observable value, so each needs its own subscription. The map is
    // filled by makeCategoryGrid; run before it, this loop would subscribe to nothing.
    for (const auto& [category, toggle] : switches_) {
        connections_.push_back(model_.connectCategoryEnabled(category).observe(redraw));
    }
    connections_.push_back(model_.webhookURLsChanged().connect([this] {
        address_->setText(toQString(model_.connectWebhookURL()));
        // The address may have another length now, so the layout is told to ask the label for its
        // size again.
        address_->updateGeometry();
    }));
    // refresh leaves the address alone, so its first value is set here.
    address_->setText(toQString(model_.connectWebhookURL()));
    refresh();
}

QWidget* SettingsConnectPanel::makeHeader() {
    auto* header = foldingRow(12, this);
    auto* named = row(12, header);
    boxOf(named)->addWidget(new ContentObjectIcon(QStringLiteral("RoutineFarmingContract"),
                                                  QStringLiteral("Orvane Connect"), 42, QStringLiteral("link"), named));
    auto* titles = column(2, named);
    boxOf(titles)->addWidget(
        label(QStringLiteral("Orvane Connect webhook"), TextStyle::sectionTitle, ColorToken::textPrimary, titles));
    // The subtitle starts empty and gets its words from refresh, as they depend on whether the
    // listener runs.
    subtitle_ = label(QString(), TextStyle::secondary, ColorToken::textSecondary, titles);
    subtitle_->setObjectName(QStringLiteral("connect-subtitle"));
    boxOf(titles)->addWidget(subtitle_);
    boxOf(named)->addWidget(titles);
    header->addWidget(named);
    header->addStretch(1);
    header->addSpacing(12);
    // An empty holder keeps the badge's place in the row; refresh puts a new badge in it or leaves
    // it bare.
    badgeSlot_ = row(0, header);
    header->addWidget(badgeSlot_);
    return header;
}

QWidget* SettingsConnectPanel::makeAddressRow() {
    auto* addressRow = row(8, this);
    address_ = new MiddleElidedLabel(QString(), addressRow);
    address_->setObjectName(QStringLiteral("connect-address"));
    boxOf(addressRow)->addWidget(address_, 1);
    copy_ = new CopyButton(addressRow);
    copy_->setObjectName(QStringLiteral("connect-copy"));
    // The address is read from the model at the moment of the click, not from the label, which may
    // show it shortened in the middle.
    connect(copy_, &QAbstractButton::clicked, this, [this] { copy_->copy(toQString(model_.connectWebhookURL())); });
    boxOf(addressRow)->addWidget(copy_);
    return addressRow;
}

QWidget* SettingsConnectPanel::makeFileBridge() {
    auto* bridge = row(12, this);
    auto* words = column(4, bridge);
    boxOf(words)->addWidget(
        label(QStringLiteral("File bridge"), TextStyle::bodyEmphasis, ColorToken::textPrimary, words));
    boxOf(words)->addWidget(note(QStringLiteral("Only categories enabled below are imported. Files may contain your "
                                                "RSN, gear, or bank contents."),
                                 words));
    boxOf(bridge)->addWidget(words, 1);
    // Created without a text: refresh sets both the label and the enabled state, depending on
    // whether an import is running.
    import_ = new OrvaneButton(QString(), OrvaneButtonRole::secondary, true, bridge);
    import_->setObjectName(QStringLiteral("connect-import"));
    connect(import_, &QAbstractButton::clicked, this, &SettingsConnectPanel::chooseConnectFile);
    boxOf(bridge)->addWidget(import_, 0, Qt::AlignTop);
    return bridge;
}

QWidget* SettingsConnectPanel::makeCategoryGrid() {
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    for (const auto& cell : connectCategoryGrid()) {
        auto* made = toggle(toQString(cell.label), TextStyle::secondary, holder);
        made->setObjectName(QStringLiteral("connect-category-") + toQString(toString(cell.category)));
        // A copy for the lambda below, which outlives this pass of the loop and must not hold a
        // reference to the cell.
        const auto category = cell.category;
        // clicked fires for the user's own action, not for setChecked. With toggled, each refresh
        // would write the model's values back to the model.
        connect(made, &QCheckBox::clicked, this,
                [this, category](bool on) { model_.setConnectCategory(category, on); });
        grid->addWidget(made, cell.row, cell.column, Qt::AlignLeft);
        // Kept by category, so that the constructor can subscribe to each value and refresh can
        // set each box.
        switches_[category] = made;
    }
    // Column 2 takes the spare width, which keeps the switches packed to the left.
    grid->setColumnStretch(2, 1);
    return holder;
}

QWidget* SettingsConnectPanel::makeFooter() {
    auto* footer = foldingRow(8, this);
    auto* always = new SymbolTextLabel(TextStyle::caption, footer);
    always->setContent(QStringLiteral("Core lifecycle events are always accepted."), QStringLiteral("lock.shield"),
                       ColorToken::textSecondary);
    footer->addWidget(always);
    footer->addStretch(1);
    auto* regenerate =
        new OrvaneButton(QStringLiteral("Regenerate Connect URL"), OrvaneButtonRole::quiet, true, footer);
    regenerate->setObjectName(QStringLiteral("connect-regenerate"));
    // No label is set here; the address is rewritten when the model signals that its webhook URLs
    // changed.
    connect(regenerate, &QAbstractButton::clicked, this, [this] { model_.regenerateConnectToken(); });
    footer->addWidget(regenerate);
    return footer;
}

void SettingsConnectPanel::chooseConnectFile() {
    // The dialog belongs to the panel and deletes itself on close, so no pointer to it is kept and
    // each call makes a new one.
    auto* dialog = new QFileDialog(this, QStringLiteral("Import Orvane Connect events"));
    dialog->setObjectName(QStringLiteral("connect-import-dialog"));
    dialog->setDirectory(QDir::homePath());
    // Qt's own dialog, so the title, label and filter look the same on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Import"));
    dialog->setNameFilter(QStringLiteral("JSON or text (*.json *.ndjson *.jsonl *.txt)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The warning under Qt's own dialog's fields, across its whole width.
    auto* warning =
        new PlainLabel(QString::fromUtf8(connectImportWarning), TextStyle::caption, ColorToken::textSecondary, dialog);
    warning->setObjectName(QStringLiteral("connect-import-warning"));
    warning->setWordWrap(true);
    // The warning can be placed this way only if the dialog is laid out as a grid, hence the cast.
    // rowCount() is the first row past the last one: in a grid of 4 rows and 3 columns the warning
    // goes to row 4 and spans all 3 columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        grid->addWidget(warning, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // fileSelected comes when the user accepts a file, so a cancelled dialog asks nothing of the
    // model.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        if (!file.isEmpty()) {
            model_.importConnectFile(file.toStdString());
        }
    });
    // open() returns at once and leaves the event loop running; the choice arrives later through
    // the connection above.
    dialog->open();
}

// Brings every part but the address in line with the model. It can run any number of times, since
// it replaces what is shown and adds nothing to it.
void SettingsConnectPanel::refresh() {
    subtitle_->setText(model_.isListening().get() ? QStringLiteral("Ready for the full sideload plugin")
                                                  : QStringLiteral("Shared listener stopped"));
    const auto& refused = model_.connectPostIssue().get();
    postIssue_->setText(refused ? toQString(*refused) : QString());
    // Hidden rather than left blank, so that a missing message takes no room or spacing in the
    // column.
    postIssue_->setVisible(refused.has_value());
    clear(badgeSlot_);
    // The badge is made anew for each refresh. Before the first event there is no time to show,
    // and the slot stays empty.
    if (const auto& arrived = model_.lastConnectEventAt().get()) {
        boxOf(badgeSlot_)->addWidget(new FreshnessBadge(FreshnessState::cached, *arrived, badgeSlot_));
    }
    const bool importing = model_.isImportingConnectFile().get();
    import_->setText(importing ? QStringLiteral("Importing\u2026") : QStringLiteral("Import Connect file\u2026"));
    // Disabled while an import runs, so the button cannot start a second one; the observer on the
    // import flag turns it back on.
    import_->setEnabled(!importing);
    const auto& status = model_.connectImportStatus().get();
    importStatus_->setText(status ? toQString(*status) : QString());
    importStatus_->setVisible(status.has_value());
    for (const auto& [category, made] : switches_) {
        // Also puts a box back if the model did not take the value the user clicked, once a
        // refresh runs.
        made->setChecked(model_.connectCategoryEnabled(category).get());
    }
}

}  // namespace orvane
