/*
 * Builds the panel that reports on the companion journal and keeps its lines in step with the
 * model. The constructor lays out a title row with a restart button, the journal path, a note and
 * an empty slot, then observes three model values. A change in one of them leads to refresh(),
 * which reads the current values afresh, rewrites the watcher line and refills the slot from the
 * single kind that JournalStatus::of picks. The panel keeps no copy of the status, so refresh()
 * can run at any time after the layout is built.
 */
#include "screens/settings/SettingsJournalPanel.h"

#include <QBoxLayout>

#include "features/settings/JournalStatus.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/MiddleElidedLabel.h"
#include "screens/settings/SettingsPanelParts.h"
#include "screens/settings/SymbolTextLabel.h"
#include "ui/ContentObjectIcon.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace settings_parts;

SettingsJournalPanel::SettingsJournalPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-journal"));
    auto* layout = contentLayout();
    layout->setSpacing(12);

    auto* title = foldingRow(12, this);
    auto* named = row(12, title);
    boxOf(named)->addWidget(new ContentObjectIcon(QStringLiteral("RoutineFarmingContract"),
                                                  QStringLiteral("Orvane Connect for RuneLite"), 42,
                                                  QStringLiteral("book.closed.fill"), named));
    auto* titles = column(2, named);
    boxOf(titles)->addWidget(
        label(QStringLiteral("Orvane Connect for RuneLite"), TextStyle::sectionTitle, ColorToken::textPrimary, titles));
    // Made empty because refresh() writes its text, here at the end of the constructor and on
    // later changes.
    watcherLine_ = label(QString(), TextStyle::secondary, ColorToken::textSecondary, titles);
    watcherLine_->setObjectName(QStringLiteral("journal-watcher"));
    boxOf(titles)->addWidget(watcherLine_);
    boxOf(named)->addWidget(titles);
    title->addWidget(named);
    // The stretch pushes Restart to the far end; the fixed 12 still keeps a gap when no spare
    // width is left.
    title->addStretch(1);
    title->addSpacing(12);
    auto* restart = new OrvaneButton(QStringLiteral("Restart"), OrvaneButtonRole::secondary, true, title);
    restart->setObjectName(QStringLiteral("journal-restart"));
    connect(restart, &QAbstractButton::clicked, this, [this] { model_.restartJournalWatcher(); });
    title->addWidget(restart);
    layout->addWidget(title);

    // The path is read once, here; none of the observers below rewrites it.
    auto* path = new MiddleElidedLabel(toQString(model_.journalFile().string()), this);
    path->setObjectName(QStringLiteral("journal-path"));
    layout->addWidget(path);
    layout->addWidget(note(QStringLiteral("The dedicated plugin writes versioned events here. It does not need a "
                                          "network connection or your Jagex credentials."),
                           this));
    statusSlot_ = column(0, this);
    layout->addWidget(statusSlot_);

    // A generic lambda, as the three signals carry different types; the value handed over is
    // ignored because refresh() asks the model itself.
    const auto redraw = [this](const auto&) { refresh(); };
    connections_.push_back(model_.isJournalWatching().observe(redraw));
    connections_.push_back(model_.journalError().observe(redraw));
    connections_.push_back(model_.lastJournalEventAt().observe(redraw));
    refresh();
}

void SettingsJournalPanel::refresh() {
    watcherLine_->setText(toQString(JournalStatus::watcherLine(model_.isJournalWatching().get())));
    // The old line must leave before the new one is added, or the slot would gain one more with
    // each event.
    clear(statusSlot_);
    const JournalStatus status = JournalStatus::of(model_.journalError().get(), model_.lastJournalEventAt().get());
    switch (status.kind) {
        case JournalStatus::Kind::unavailable:
            // The kind decides which optional may be dereferenced: errorText is read only for
            // unavailable, lastEventAt only for lastEvent.
            boxOf(statusSlot_)
                ->addWidget(new OrvaneWarningBanner(QString::fromUtf8(JournalStatus::bannerTitle),
                                                    toQString(*status.errorText), false, statusSlot_));
            break;
        // The braces give the variable its own scope; without them the jump to the next case would
        // cross its initialisation, which C++ rejects.
        case JournalStatus::Kind::lastEvent: {
            auto* line = new SymbolTextLabel(TextStyle::caption, statusSlot_);
            line->setContent(
                toQString(JournalStatus::lastEventPrefix + dates_.abbreviatedDateShortTime(*status.lastEventAt)),
                QStringLiteral("checkmark.circle.fill"), ColorToken::accentMoss);
            boxOf(statusSlot_)->addWidget(line);
            break;
        }
        case JournalStatus::Kind::waiting: {
            auto* line = new SymbolTextLabel(TextStyle::caption, statusSlot_);
            line->setContent(QString::fromUtf8(JournalStatus::waitingText), QStringLiteral("hourglass"),
                             ColorToken::textSecondary);
            boxOf(statusSlot_)->addWidget(line);
            break;
        }
    }
}

}  // namespace orvane
