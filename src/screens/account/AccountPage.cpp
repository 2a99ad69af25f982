/*
 * Draws the profile page from an AccountPageState. setState derives the content, compares it with
 * what is on screen and rebuilds just the sections that differ, while the fetch panel and the
 * history list are kept and updated in place. Player actions leave as signals; the page itself
 * fetches nothing. Layout depends on two width limits, applied by arrangeTables on each resize and
 * after each snapshot rebuild. The layout and table pointers kept for this point into widgets that
 * rebuildSnapshot replaces, so it resets them first.
 */
#include "screens/account/AccountPage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>

#include "screens/account/AccountFetchPanel.h"
#include "screens/account/AccountGearTile.h"
#include "screens/account/HiscoreTable.h"
#include "screens/account/SnapshotHistoryDelegate.h"
#include "screens/account/SnapshotHistoryModel.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SidewaysWheel.h"
#include "ui/SourceBadge.h"

namespace orvane {

namespace {

constexpr int sectionSpacing = 12;

// An empty, marginless container that holds a fixed place in the page's stack, so its contents can
// be rebuilt without finding the position again.
QWidget* section(QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(sectionSpacing);
    return widget;
}

// Old widgets go later: a banner's own dismiss click may be what led here.
void clear(QWidget* container) {
    QLayout* layout = container->layout();
    // Taking index 0 until null empties the layout without index shifts.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once, since deleteLater leaves the widget alive until control returns to
            // the event loop and it would otherwise still show beside its replacement.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller. Deleting it frees the layout's wrapper, not
        // the widget, which is why the widget is handled separately above.
        delete item;
    }
}

PlainLabel* label(const std::string& text, TextStyle style, ColorToken color, QWidget* parent) {
    return new PlainLabel(toQString(text), style, color, parent);
}

// Right-aligned with digits of equal width, so numbers of different lengths line up by place in a
// column. minimumWidth keeps short values from narrowing that column; 0 leaves the width to the
// text.
PlainLabel* figure(const std::string& text, TextStyle style, ColorToken color, int minimumWidth, QWidget* parent) {
    auto* made = new PlainLabel(toQString(text), OrvaneTheme::tabularFiguresFont(style), color, parent);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setMinimumWidth(minimumWidth);
    return made;
}

// A section header with the public-source badge after it.
QWidget* headerRow(const QString& title, const QString& detail, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new OrvaneSectionHeader(title, detail, QString(), row), 1);
    layout->addWidget(new SourceBadge(FactSource::publicData, row));
    return row;
}

// Top alignment keeps the contents together at the top when a taller neighbour or the page gives
// the panel more height.
OrvanePanel* standardPanel(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(12);
    panel->contentLayout()->setAlignment(Qt::AlignTop);
    return panel;
}

// Hands the table back through the reference, so that arrangeTables can later switch it between
// its wide and compact forms.
QWidget* skillsPanel(const AccountPageContent::SnapshotSection& snapshot, QWidget* parent, HiscoreTable*& table) {
    OrvanePanel* panel = standardPanel(parent);
    panel->contentLayout()->addWidget(headerRow(QStringLiteral("Skills"), toQString(snapshot.skillsDetail), panel));
    table = new HiscoreTable(panel);
    // The name comes first, then the figures for level and XP, and the rank as a separate last
    // argument.
    for (const auto& row : snapshot.skills) {
        table->addRow(label(row.name, TextStyle::body, ColorToken::textPrimary, table),
                      {figure(row.levelText, TextStyle::bodyEmphasis, ColorToken::textPrimary, 0, table),
                       figure(row.xpText, TextStyle::secondary, ColorToken::textSecondary, 104, table)},
                      figure(row.rankText, TextStyle::caption, ColorToken::textSecondary, 72, table));
    }
    panel->contentLayout()->addWidget(table);
    return panel;
}

QWidget* activitiesPanel(const AccountPageContent::SnapshotSection& snapshot, QWidget* parent, HiscoreTable*& table) {
    OrvanePanel* panel = standardPanel(parent);
    panel->contentLayout()->addWidget(
        headerRow(QStringLiteral("Bosses & activities"), toQString(snapshot.activitiesDetail), panel));
    // With no activities a sentence stands in for the table and the reference is left as the
    // caller set it. rebuildSnapshot therefore starts it at nullptr and skips a null table.
    if (snapshot.activities.empty()) {
        panel->contentLayout()->addWidget(
            new PlainLabel(QStringLiteral("No positive activity scores in this snapshot."), TextStyle::secondary,
                           ColorToken::textSecondary, panel));
        return panel;
    }
    table = new HiscoreTable(panel);
    for (const auto& row : snapshot.activities) {
        table->addRow(label(row.name, TextStyle::body, ColorToken::textPrimary, table),
                      {figure(row.scoreText, TextStyle::bodyEmphasis, ColorToken::textPrimary, 54, table)},
                      figure(row.rankText, TextStyle::caption, ColorToken::textSecondary, 82, table));
    }
    panel->contentLayout()->addWidget(table);
    return panel;
}

// The title and date, then the badges: after them on a wide page, under them on a narrow one.
QWidget* snapshotHeaderPanel(const AccountPageContent::SnapshotSection& snapshot, QWidget* parent,
                             QBoxLayout*& layout) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::header, false, false, parent);
    auto* row = new QWidget(panel);
    // Handed back to the caller, which keeps it so that arrangeSnapshotRows can turn the row into
    // a column without rebuilding the panel.
    layout = new QBoxLayout(QBoxLayout::LeftToRight, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* titles = new QWidget(row);
    auto* column = new QVBoxLayout(titles);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new PlainLabel(QStringLiteral("Latest Jagex snapshot"), TextStyle::sectionTitle,
                                     ColorToken::textPrimary, titles));
    column->addWidget(label(snapshot.fetchedAtText, TextStyle::secondary, ColorToken::textSecondary, titles));
    // The stretch of 1 gives the titles the spare width and pushes the badges to the far end of
    // the row.
    layout->addWidget(titles, 1, Qt::AlignVCenter);
    auto* badges = new QWidget(row);
    auto* badgeRow = new QHBoxLayout(badges);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->setSpacing(8);
    badgeRow->addWidget(new SourceBadge(FactSource::publicData, badges), 0, Qt::AlignVCenter);
    badgeRow->addWidget(new FreshnessBadge(snapshot.freshness, snapshot.fetchedAt, badges), 0, Qt::AlignVCenter);
    layout->addWidget(badges, 0, Qt::AlignVCenter);
    panel->contentLayout()->addWidget(row);
    return panel;
}

// The gains side by side on a wide page, one under the other on a narrow one.
QWidget* xpGainedPanel(const AccountPageContent::SnapshotSection& snapshot, QWidget* parent, QBoxLayout*& windows) {
    OrvanePanel* panel = standardPanel(parent);
    panel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("XP gained"), QStringLiteral("From local snapshots"), QString(), panel));
    auto* row = new QWidget(panel);
    windows = new QBoxLayout(QBoxLayout::LeftToRight, row);
    windows->setContentsMargins(0, 0, 0, 0);
    windows->setSpacing(24);
    for (const auto& window : snapshot.xpWindows) {
        auto* box = new QWidget(row);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(label(window.label, TextStyle::caption, ColorToken::textSecondary, box));
        column->addWidget(new PlainLabel(toQString(window.gainedText),
                                         OrvaneTheme::tabularFiguresFont(TextStyle::sectionTitle),
                                         ColorToken::textPrimary, box));
        // The note is added below the gained figure, not in place of it.
        if (window.notEnoughHistory) {
            column->addWidget(new PlainLabel(QStringLiteral("Not enough history yet"), TextStyle::caption,
                                             ColorToken::textSecondary, box));
        }
        windows->addWidget(box, 0, Qt::AlignTop);
    }
    // Takes up the spare width so the gains stay together at the left. It is a layout item without
    // a widget, which arrangeSnapshotRows has to step over.
    windows->addStretch(1);
    panel->contentLayout()->addWidget(row);
    return panel;
}

}  // namespace

// Builds the fixed frame of the page once, top to bottom; the sections that depend on state start
// empty and are filled by setState. Without a clock the system clock is used, while a given one
// lets the caller decide what counts as now.
AccountPage::AccountPage(QWidget* parent, Clock now)
    : QWidget(parent),
      now_(now ? std::move(now) : Clock([] { return std::chrono::system_clock::now(); })),
      format_(std::make_unique<LocalizedFormatter>()),
      scrollArea_(new QScrollArea(this)) {
    setWindowTitle(QStringLiteral("Profile"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    // There is no sideways scrolling for the page, so its contents must wrap or rearrange to fit a
    // narrow window.
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->viewport()->setAutoFillBackground(false);

    auto* page = new QWidget(scrollArea_);
    page->setAutoFillBackground(false);
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(sectionSpacing);
    // Given to the scroll area before its sections go in: it measures its
    // widget when it takes it, and the whole page's texts would be measured
    // there once more than when the page first lays out.
    scrollArea_->setWidget(page);

    auto* header = new QWidget(page);
    auto* headerLines = new QVBoxLayout(header);
    headerLines->setContentsMargins(0, 0, 0, 0);
    headerLines->setSpacing(4);
    headerLines->addWidget(
        new PlainLabel(QStringLiteral("Profile"), TextStyle::screenTitle, ColorToken::textPrimary, header));
    auto* subtitle =
        new PlainLabel(QStringLiteral("Your public Old School progression, cached locally for offline use."),
                       TextStyle::secondary, ColorToken::textSecondary, header);
    // Wrapped, so it never holds the page wider than a narrow window.
    subtitle->setWordWrap(true);
    headerLines->addWidget(subtitle);
    stack->addWidget(header);

    warnings_ = section(page);
    stack->addWidget(warnings_);
    fetchPanel_ = new AccountFetchPanel(page);
    stack->addWidget(fetchPanel_);
    gear_ = section(page);
    stack->addWidget(gear_);

    snapshotHeader_ = section(page);
    stack->addWidget(snapshotHeader_);
    tables_ = new QWidget(page);
    tablesLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, tables_);
    tablesLayout_->setContentsMargins(0, 0, 0, 0);
    tablesLayout_->setSpacing(sectionSpacing);
    stack->addWidget(tables_);
    xpGained_ = section(page);
    stack->addWidget(xpGained_);

    history_ = standardPanel(page);
    history_->contentLayout()->addWidget(new OrvaneSectionHeader(
        QStringLiteral("Snapshot history"), QStringLiteral("Stored locally"), QString(), history_));
    historyModel_ = new SnapshotHistoryModel(this);
    historyView_ = new QListView(history_);
    historyView_->setModel(historyModel_);
    historyView_->setItemDelegate(new SnapshotHistoryDelegate(historyView_));
    historyView_->setUniformItemSizes(true);
    historyView_->setSelectionMode(QAbstractItemView::NoSelection);
    historyView_->setFocusPolicy(Qt::NoFocus);
    historyView_->setFrameShape(QFrame::NoFrame);
    // The list is given the height of all its rows in setState and the page does the scrolling, so
    // bars of its own would be of no use.
    historyView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    historyView_->viewport()->setAutoFillBackground(false);
    historyView_->setAutoFillBackground(false);
    historyView_->setAccessibleName(QStringLiteral("Snapshot history"));
    history_->contentLayout()->addWidget(historyView_);
    stack->addWidget(history_);

    // Made here already so that setState has a widget whose place in the stack a later message can
    // take over.
    emptyState_ = makeEmptyState(AccountPageContent::emptyStateMessageOf({}, {}), page);
    stack->addWidget(emptyState_);
    stack->addStretch(1);

    connect(fetchPanel_, &AccountFetchPanel::rsnEdited, this, &AccountPage::rsnEdited);
    connect(fetchPanel_, &AccountFetchPanel::accountTypeChosen, this, &AccountPage::accountTypeChosen);
    connect(fetchPanel_, &AccountFetchPanel::fetchRequested, this, &AccountPage::fetchRequested);

    // The page filters its own events, which is how eventFilter below hears of its resizes.
    installEventFilter(this);
    // Last, because it touches the widgets made above; it brings the page into a drawn state
    // before any caller supplies data.
    setState(AccountPageState{});
}

AccountPage::~AccountPage() = default;

void AccountPage::setState(AccountPageState state) {
    // Derived before the state is moved into the member below; after that move the parameter must
    // not be read. The clock is read once, so the whole content is judged against the same
    // instant.
    AccountPageContent next = AccountPageContent::make(state, now_(), *format_);
    // On the first call there is no earlier drawing to compare with, so the sections are built
    // even if their content equals a default one.
    const bool first = !drawn_;
    drawn_ = true;
    state_ = std::move(state);
    // After the swap content_ is the new content and next holds the old one, which the reference
    // below names for the comparisons.
    std::swap(content_, next);
    const AccountPageContent& previous = next;

    // Applied each time without a comparison, as the panel updates its lasting controls and does
    // not rebuild them.
    fetchPanel_->apply(content_.fetchPanel, state_.rsn, state_.accountType);
    // Backup warnings and the offline notice share one section, so a change in either redraws
    // both.
    if (first || content_.backupWarnings != previous.backupWarnings || content_.offline != previous.offline) {
        rebuildWarnings();
    }
    if (first || content_.gear != previous.gear) {
        rebuildGear();
    }
    if (first || content_.snapshot != previous.snapshot) {
        rebuildSnapshot();
    }
    const bool showsSnapshot = content_.ending == AccountPageContent::Ending::snapshot;
    // The list is emptied when the page does not end in a snapshot, so no old rows stay behind the
    // hidden panel.
    historyModel_->setSnapshots(showsSnapshot ? state_.snapshots : std::vector<HiscoreSnapshot>{});
    // Follows the new row count, so it must come after setSnapshots: ten rows make the view ten
    // row heights tall, none make it 0.
    historyView_->setFixedHeight(historyModel_->rowCount() * SnapshotHistoryDelegate::rowHeight);
    // Set on each call, also when nothing was rebuilt, since the ending can change while the
    // snapshot content compares equal.
    for (QWidget* part : {snapshotHeader_, tables_, xpGained_, static_cast<QWidget*>(history_)}) {
        part->setVisible(showsSnapshot);
    }
    if (first || content_.emptyStateMessage != previous.emptyStateMessage) {
        auto* fresh = makeEmptyState(content_.emptyStateMessage, emptyState_->parentWidget());
        // replaceWidget puts the new widget in the old one's place and returns the old layout
        // item, which then belongs to the caller. The old widget itself is untouched by this and
        // is hidden and deleted below.
        delete emptyState_->parentWidget()->layout()->replaceWidget(emptyState_, fresh);
        emptyState_->hide();
        emptyState_->deleteLater();
        emptyState_ = fresh;
    }
    // Comes after the exchange, so that a freshly made widget gets the right visibility too.
    emptyState_->setVisible(content_.ending == AccountPageContent::Ending::emptyState);
}

QWidget* AccountPage::makeEmptyState(const std::string& message, QWidget* parent) {
    return new OrvaneEmptyState(
        EmptyStateContent{
            .title = QStringLiteral("No hiscore snapshot yet"),
            .message = toQString(message),
            .systemImage = QStringLiteral("chart.bar.doc.horizontal"),
            .contentAssetName = QStringLiteral("ProfileSnapshot"),
            .contentIconSize = 82,
        },
        parent);
}

// Backup warnings come first, in their given order, with the offline notice below them.
void AccountPage::rebuildWarnings() {
    clear(warnings_);
    for (const auto& message : content_.backupWarnings) {
        const QString text = toQString(message);
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Backup warning"), text, true, warnings_);
        // The text is captured by value because it is local to this turn of the loop, while the
        // click comes later. It also tells the listener which warning was dismissed.
        connect(banner, &OrvaneWarningBanner::dismissRequested, this, [this, text] { Q_EMIT warningDismissed(text); });
        warnings_->layout()->addWidget(banner);
    }
    if (content_.offline) {
        auto* offline =
            new OrvaneOfflineView(QStringLiteral("Jagex hiscores unavailable"), toQString(content_.offline->message),
                                  content_.offline->lastUpdated, true, warnings_);
        // A retry leaves through the same signal as the fetch button, so the owner handles one
        // kind of request.
        connect(offline, &OrvaneOfflineView::retryRequested, this, &AccountPage::fetchRequested);
        warnings_->layout()->addWidget(offline);
    }
    // Hidden when empty, because a visible empty section would still take the stack's spacing of
    // 12 and leave a gap above the fetch panel.
    warnings_->setVisible(!content_.backupWarnings.empty() || content_.offline.has_value());
}

// Builds one panel with a common header and, below it, exactly one of three bodies: the issue, the
// hint or the tiles.
void AccountPage::rebuildGear() {
    clear(gear_);
    const auto& strip = content_.gear;
    OrvanePanel* panel = standardPanel(gear_);
    auto* header = new QWidget(panel);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(8);
    headerLayout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Current gear"), QStringLiteral("Orvane Connect"), QString(), header),
        1);
    // Without a capture time there is nothing to date, so the header has no badge.
    if (strip.capturedAt) {
        headerLayout->addWidget(new FreshnessBadge(FreshnessState::cached, *strip.capturedAt, header));
    }
    panel->contentLayout()->addWidget(header);

    switch (strip.body) {
        case AccountPageContent::GearBody::issue:
            panel->contentLayout()->addWidget(
                new OrvaneWarningBanner(QStringLiteral("Gear sync unavailable"), toQString(strip.issue), false, panel));
            break;
        case AccountPageContent::GearBody::hint: {
            auto* hint =
                new PlainLabel(QStringLiteral("Enable Equipment in Orvane Connect, then change one worn item."),
                               TextStyle::caption, ColorToken::textSecondary, panel);
            // Wrapped, so the hint never holds the page wider than a narrow window.
            hint->setWordWrap(true);
            panel->contentLayout()->addWidget(hint);
            break;
        }
        // The tiles stand in one row that can be wider than the page. The scroller holds that
        // extra width, so a long set of gear does not force the page wider; its bars are hidden.
        case AccountPageContent::GearBody::tiles: {
            auto* scroller = new QScrollArea(panel);
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroller->viewport()->setAutoFillBackground(false);
            SidewaysWheel::install(*scroller);
            auto* row = new QWidget(scroller);
            row->setAutoFillBackground(false);
            auto* tiles = new QHBoxLayout(row);
            tiles->setContentsMargins(0, 0, 0, 0);
            tiles->setSpacing(8);
            for (const auto& tile : strip.tiles) {
                tiles->addWidget(new AccountGearTile(toQString(tile.slotText), toQString(tile.itemText), row), 0,
                                 Qt::AlignVCenter);
            }
            // Keeps the tiles at the left when the row is wider than they need.
            tiles->addStretch(1);
            scroller->setWidget(row);
            // The row grows to the viewport when there is room, but is not pressed below its
            // minimum size, which leaves the rest to scroll to.
            scroller->setWidgetResizable(true);
            // Measured after the tiles are in; an earlier hint would miss their height and cut
            // them off.
            scroller->setFixedHeight(row->sizeHint().height());
            panel->contentLayout()->addWidget(scroller);
            break;
        }
    }
    gear_->layout()->addWidget(panel);
}

// Drops what was drawn from the old snapshot and, if there is a new one, builds the header, both
// tables and the XP gains again. The containers stay, so the order of the sections in the page
// does not change.
void AccountPage::rebuildSnapshot() {
    clear(snapshotHeader_);
    clear(xpGained_);
    // The same steps as clear, taken on the layout whose direction arrangeTables switches. The
    // container and this layout live on; just the panels go.
    while (QLayoutItem* item = tablesLayout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // These pointers lead into widgets now waiting for deletion. They are reset before the early
    // return, so that a resize while no snapshot is shown does not follow them.
    snapshotHeaderRow_ = nullptr;
    xpWindowsRow_ = nullptr;
    hiscoreTables_.clear();
    // What is made next is made wide.
    snapshotCompact_ = false;
    if (!content_.snapshot) {
        return;
    }
    const auto& snapshot = *content_.snapshot;
    snapshotHeader_->layout()->addWidget(snapshotHeaderPanel(snapshot, snapshotHeader_, snapshotHeaderRow_));
    HiscoreTable* skills = nullptr;
    HiscoreTable* activities = nullptr;
    // Equal stretch gives both panels the same share of the width when they stand side by side.
    tablesLayout_->addWidget(skillsPanel(snapshot, tables_, skills), 1);
    tablesLayout_->addWidget(activitiesPanel(snapshot, tables_, activities), 1);
    for (HiscoreTable* table : {skills, activities}) {
        if (table != nullptr) {
            hiscoreTables_.push_back(table);
        }
    }
    xpGained_->layout()->addWidget(xpGainedPanel(snapshot, xpGained_, xpWindowsRow_));
    // Everything above was built in its wide form, so the current width is applied now and not at
    // the next resize. On a narrow page the flag was just set to false, the comparison there finds
    // a change, and the new tables and rows turn compact.
    arrangeTables();
}

bool AccountPage::tablesSideBySide() const { return tablesLayout_->direction() == QBoxLayout::LeftToRight; }

// Turns the snapshot header and the XP gains between row and column. The pointers are null while
// no snapshot is shown, and a row already in the wanted direction is skipped.
void AccountPage::arrangeSnapshotRows(bool compact) {
    const auto rowDirection = compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (snapshotHeaderRow_ != nullptr && snapshotHeaderRow_->direction() != rowDirection) {
        snapshotHeaderRow_->setDirection(rowDirection);
        // A row centres its parts by height; a column sets them to the left edge instead. The wide
        // values match those given when the header was built, so turning back restores the first
        // look.
        const Qt::Alignment alignment = compact ? Qt::AlignLeft : Qt::AlignVCenter;
        for (int i = 0; i < snapshotHeaderRow_->count(); ++i) {
            snapshotHeaderRow_->setAlignment(snapshotHeaderRow_->itemAt(i)->widget(), alignment);
        }
    }
    if (xpWindowsRow_ != nullptr && xpWindowsRow_->direction() != rowDirection) {
        xpWindowsRow_->setDirection(rowDirection);
        // Gains under one another need less room between them than gains side by side: 12 in a
        // column, 24 in a row.
        xpWindowsRow_->setSpacing(compact ? 12 : 24);
        const Qt::Alignment alignment = compact ? Qt::AlignLeft : Qt::AlignTop;
        for (int i = 0; i < xpWindowsRow_->count(); ++i) {
            // The stretch at the end of this row has no widget and takes no alignment.
            if (QWidget* window = xpWindowsRow_->itemAt(i)->widget()) {
                xpWindowsRow_->setAlignment(window, alignment);
            }
        }
    }
}

// Applies two independent limits to the page's width: below compactBelowWidth the tables and
// snapshot rows take their compact form, and from sideBySideMinimumWidth on the two table panels
// share a row.
void AccountPage::arrangeTables() {
    const bool compact = width() < AccountPageContent::compactBelowWidth;
    // The flag remembers the form last applied, so the tables and the event pass below are touched
    // just when the limit is crossed, not on each pixel of a resize.
    if (compact != snapshotCompact_) {
        snapshotCompact_ = compact;
        for (HiscoreTable* table : hiscoreTables_) {
            table->setCompact(compact);
        }
        arrangeSnapshotRows(compact);
        // Each level of containers between a table and the page measures
        // again on its own turn of the event loop; settled here, before the
        // page's layout takes the new width, the scroll area fits the page
        // to the new arrangement at once instead of a frame later.
        constexpr int levels = 8;
        for (int level = 0; level < levels; ++level) {
            // With a null receiver this delivers the layout requests posted so far for any widget.
            // Delivering them can post new ones for the parent, hence the repeated passes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }
    const bool sideBySide = width() >= AccountPageContent::sideBySideMinimumWidth;
    const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Runs even when the direction stays, because rebuildSnapshot may have put in new panels that
    // have no alignment yet.
    for (int i = 0; i < tablesLayout_->count(); ++i) {
        if (QWidget* widget = tablesLayout_->itemAt(i)->widget()) {
            // Side by side, each panel keeps its own height at the top and the shorter one is not
            // stretched to match. Stacked, no alignment is set, so the panels fill the full width.
            tablesLayout_->setAlignment(widget, sideBySide ? Qt::AlignTop : Qt::Alignment());
        }
    }
    if (tablesLayout_->direction() != direction) {
        tablesLayout_->setDirection(direction);
        // Invalidates the page's layout now, not on the next turn of the event
        // loop, so the page may become narrower at once.
        tables_->updateGeometry();
    }
}

// Seen before the page's own layout handles the resize, so the scroll area
// fits the page to the new arrangement's width at once.
bool AccountPage::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to resizes of the page itself; events of other objects go straight to the base class,
    // as the resize does after arrangeTables.
    if (watched == this && event->type() == QEvent::Resize) {
        arrangeTables();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane
