/*
 * Puts the settings panels into one scrolling column and leads a player data import from the
 * chosen file to its confirmation. The page owns playerData_ and shares it with the player data
 * panel: the panel puts an envelope there, the page's observer opens a sheet for it, and the
 * sheet's status text returns through exportMessage. When the sheet finishes, the pending envelope
 * is set back to null. The import sheet and the credits dialog are each held by a QPointer, which
 * lets the page keep to one of either at a time.
 */
#include "screens/settings/SettingsPage.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSystemTrayIcon>

#include "features/settings/SettingsPageModel.h"
#include "screens/settings/AttributionView.h"
#include "screens/settings/SettingsAssumedUnlocksPanel.h"
#include "screens/settings/SettingsAttributionLink.h"
#include "screens/settings/SettingsConnectPanel.h"
#include "screens/settings/SettingsDataReviewPanel.h"
#include "screens/settings/SettingsDiagnosticsPanel.h"
#include "screens/settings/SettingsDinkPanel.h"
#include "screens/settings/SettingsJournalPanel.h"
#include "screens/settings/SettingsNotificationsPanel.h"
#include "screens/settings/SettingsPanelParts.h"
#include "screens/settings/SettingsPlayerDataPanel.h"
#include "screens/settings/SettingsPreferencesPanel.h"
#include "screens/settings/SettingsProfilesPanel.h"
#include "ui/FoldingRow.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

namespace {

QWidget* header(QWidget* parent) {
    auto* made = column(4, parent);
    boxOf(made)->addWidget(label(QStringLiteral("Settings"), TextStyle::screenTitle, ColorToken::textPrimary, made));
    auto* subtitle = label(QStringLiteral("Connect RuneLite activity while keeping account data on this computer."),
                           TextStyle::secondary, ColorToken::textSecondary, made);
    subtitle->setWordWrap(true);
    boxOf(made)->addWidget(subtitle);
    return made;
}

QWidget* privacyNote(QWidget* parent) {
    auto* card = new OrvaneParchmentCard(parent);
    card->setObjectName(QStringLiteral("settings-privacy"));
    card->contentLayout()->setSpacing(8);
    card->contentLayout()->addWidget(
        label(QStringLiteral("Local by default"), TextStyle::sectionTitle, ColorToken::textParchment, card));
    auto* text = label(QStringLiteral("Orvane stores your profiles, plans, goals, timers, and incoming RuneLite events "
                                      "on this computer. It contains no analytics or advertising SDKs."),
                       TextStyle::body, ColorToken::textParchment, card);
    text->setWordWrap(true);
    card->contentLayout()->addWidget(text);
    return card;
}

// A name at one end and its detail at the other. The stretch spreads them apart, and the fixed 12
// keeps them from touching when there is no width to spare.
QWidget* sourceRow(const QString& name, const QString& detail, QWidget* parent) {
    auto* line = foldingRow(8, parent);
    line->setObjectName(QStringLiteral("settings-source-row"));
    line->addWidget(label(name, TextStyle::bodyEmphasis, ColorToken::textPrimary, line));
    line->addStretch(1);
    line->addSpacing(12);
    line->addWidget(label(detail, TextStyle::caption, ColorToken::textSecondary, line));
    return line;
}

QWidget* dataSources(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->setObjectName(QStringLiteral("settings-sources"));
    auto* layout = panel->contentLayout();
    layout->setSpacing(8);
    layout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Data sources"), QStringLiteral("Public + local"), {}, panel));
    layout->addWidget(
        sourceRow(QStringLiteral("Jagex Hiscores"), QStringLiteral("Public skills and ranked activities"), panel));
    layout->addWidget(new TodayDivider(panel));
    layout->addWidget(sourceRow(QStringLiteral("Old School RuneScape Wiki"),
                                QStringLiteral("Game content \u00b7 CC BY-NC-SA 3.0"), panel));
    layout->addWidget(new TodayDivider(panel));
    layout->addWidget(
        sourceRow(QStringLiteral("RuneLite + Dink"), QStringLiteral("Optional local gameplay events"), panel));
    return panel;
}

}  // namespace

SettingsPage::SettingsPage(SettingsPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("settings-page"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settings-scroll"));
    // The content follows the width of the viewport, so the column can narrow and its texts can
    // wrap.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Neither the viewport nor the content fills its background, so whatever lies behind the page
    // shows through.
    scroll->viewport()->setAutoFillBackground(false);

    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(16, 16, 16, 16);
    contentLayout->setSpacing(0);
    auto* stack = column(16, content);
    stack->setObjectName(QStringLiteral("settings-column"));
    stack->setMaximumWidth(kColumnWidth);
    // The column takes the width first, up to its maximum, and the trailing stretch gets the rest.
    // In a viewport 1200 wide the margins leave 1168, so the column gets 940 and 228 stay empty on
    // the right. AlignTop keeps a short column at the top.
    contentLayout->addWidget(stack, 1, Qt::AlignTop);
    contentLayout->addStretch(0);
    // Given to the scroll area before the panels go in: it measures its
    // widget when it takes it, and the full page's wrapped texts would be
    // measured there once more than when the page first lays out.
    scroll->setWidget(content);

    auto* box = boxOf(stack);
    box->addWidget(header(stack));
    box->addWidget(new SettingsProfilesPanel(model_, stack));
    // Whether there is a system tray is asked once, while the page is built.
    box->addWidget(new SettingsPreferencesPanel(model_, QSystemTrayIcon::isSystemTrayAvailable(), stack));
    box->addWidget(new SettingsNotificationsPanel(model_, stack));
    box->addWidget(new SettingsAssumedUnlocksPanel(model_, stack));
    box->addWidget(new SettingsDataReviewPanel(model_, stack));
    auto* link = new SettingsAttributionLink(stack);
    connect(link, &QAbstractButton::clicked, this, &SettingsPage::showAttribution);
    box->addWidget(link);
    box->addWidget(new SettingsDinkPanel(model_, stack));
    box->addWidget(new SettingsConnectPanel(model_, stack));
    box->addWidget(new SettingsJournalPanel(model_, stack));
    box->addWidget(new SettingsDiagnosticsPanel(model_, stack));
    // The panel works on the page's own playerData_, which is how a file it has read reaches the
    // observer set up below.
    playerDataPanel_ = new SettingsPlayerDataPanel(model_, playerData_, stack);
    box->addWidget(playerDataPanel_);
    box->addWidget(privacyNote(stack));
    box->addWidget(dataSources(stack));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    envelopeConnection_ = playerData_.importEnvelope.observe([this](const auto&) { presentImportSheet(); });
}

// Null for either argument brings back the panel's own implementation.
void SettingsPage::setPlayerDataServices(ExportDialogs* dialogs, BackupFolderRevealer* revealer) {
    playerDataPanel_->setDialogs(dialogs);
    playerDataPanel_->setRevealer(revealer);
}

// Serves both directions of one value: an envelope opens the sheet, null closes it. An open sheet
// is left alone, since it already has the envelope it was made with.
void SettingsPage::presentImportSheet() {
    const auto& envelope = playerData_.importEnvelope.get();
    if (!envelope) {
        if (importSheet_ != nullptr) {
            // reject() leads to finished(), whose handler below does the tidying up, so nothing
            // more is needed here.
            importSheet_->reject();
        }
        return;
    }
    if (importSheet_ != nullptr) {
        return;
    }
    auto* sheet = new PlayerImportConfirmationSheet(model_, envelope, model_.profiles().get(), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet's result is shown in the player data panel's status line, which observes
    // exportMessage.
    connect(sheet, &PlayerImportConfirmationSheet::completed, this,
            [this](const QString& status) { playerData_.exportMessage.set(status.toStdString()); });
    // However the sheet closes, the pending import goes with it.
    connect(sheet, &QDialog::finished, this, [this] {
        // The pointer is cleared before the envelope. Setting the envelope can lead back into
        // presentImportSheet(), which then finds no sheet and returns instead of rejecting this
        // one a second time.
        importSheet_ = nullptr;
        playerData_.importEnvelope.set(nullptr);
    });
    importSheet_ = sheet;
    // open() returns at once, so the outcome arrives through the two connections above.
    sheet->open();
}

// A second click brings the open dialog forward. Once closed, the dialog deletes itself and the
// QPointer turns null, so the next click makes a new one.
void SettingsPage::showAttribution() {
    if (attribution_ != nullptr) {
        attribution_->raise();
        return;
    }
    attribution_ = new AttributionView(model_.contentPackSources(), this);
    attribution_->setAttribute(Qt::WA_DeleteOnClose);
    attribution_->open();
}

}  // namespace orvane
