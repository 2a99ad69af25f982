/*
 * Builds the sessions page, a list column and a detail column inside one scroll area, and keeps it
 * in step with the page model. Model signals ask for a coalesced refresh, which updates the
 * listing, passes the changed rows to the list, fits the list's height and then creates, updates
 * or drops the detail panel. While the page is hidden such a request only marks it stale, and the
 * next show catches up. Clicks and the check box store their choice and refresh at once. The
 * warning banner and the column direction are handled apart from all this.
 */
#include "screens/sessions/SessionsView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/sessions/SessionActivityIndex.h"
#include "features/sessions/SessionsPageContent.h"
#include "features/sessions/SessionsPageModel.h"
#include "screens/sessions/SessionDetailPanel.h"
#include "screens/sessions/SessionListDelegate.h"
#include "screens/sessions/SessionListModel.h"
#include "screens/sessions/SessionListView.h"
#include "ui/CoalescedRefresh.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

// The model is kept by reference and must outlive the page.
SessionsView::SessionsView(SessionsPageModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("sessions-page"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sessions-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A bar that came and went could take width from the content and wrap its texts anew, so it
    // stays.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    // The containers paint nothing of their own: a live session's timeline
    // growing by a row repaints what moved or appeared, not the whole page.
    content->setAttribute(Qt::WA_StaticContents);
    columns_ = new QBoxLayout(QBoxLayout::TopToBottom, content);
    columns_->setContentsMargins(16, 16, 16, 16);
    columns_->setSpacing(16);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);

    listColumn_ = new QWidget(content);
    listColumn_->setObjectName(QStringLiteral("sessions-list-column"));
    auto* listLayout = new QVBoxLayout(listColumn_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(
        new PlainLabel(QStringLiteral("Sessions"), TextStyle::screenTitle, ColorToken::textPrimary, listColumn_));
    auto* subtitle = new PlainLabel(
        QString::fromUtf8("Built automatically from Dink events \u2014 a gap over 30 minutes starts a new session."),
        TextStyle::secondary, ColorToken::textSecondary, listColumn_);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    // Stays empty until refreshBanner finds an issue to show.
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setContentsMargins(0, 0, 0, 0);
    header->addLayout(bannerSlot_);
    showShort_ = new QCheckBox(QStringLiteral("Show short sessions (under 2 events)"), listColumn_);
    showShort_->setObjectName(QStringLiteral("sessions-show-short"));
    showShort_->setFont(OrvaneTheme::font(TextStyle::caption));
    header->addWidget(showShort_);
    listLayout->addLayout(header);

    listModel_ = new SessionListModel(this);
    list_ = new SessionListView(listColumn_);
    list_->setObjectName(QStringLiteral("sessions-list"));
    list_->setModel(listModel_);
    list_->setItemDelegate(new SessionListDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    // The list does not scroll by itself: refresh makes it as tall as all its rows, and the page's
    // scroll area moves the whole.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection is `selectedSessionID_`, handed to the listing on each refresh. Qt's own
    // selection would be a second one; clicks still arrive without it.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMouseTracking(true);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    // Day headers and sessions each have their own height, so one row's size cannot stand for the
    // rest.
    list_->setUniformItemSizes(false);
    listLayout->addWidget(list_);
    listEmpty_ = new OrvaneEmptyState(
        {.title = QStringLiteral("No sessions yet"),
         .message = QString::fromUtf8(
             "Connect Dink in Settings and play \u2014 sessions build automatically from your events."),
         .systemImage = QStringLiteral("clock.arrow.circlepath"),
         .contentIconSize = 72},
        listColumn_);
    listEmpty_->setObjectName(QStringLiteral("sessions-empty"));
    listLayout->addWidget(listEmpty_);
    listLayout->addStretch(1);

    auto* detailColumn = new QWidget(content);
    detailColumn->setObjectName(QStringLiteral("sessions-detail-column"));
    detailColumn->setAttribute(Qt::WA_StaticContents);
    detailSlot_ = new QVBoxLayout(detailColumn);
    detailSlot_->setContentsMargins(0, 0, 0, 0);
    detailSlot_->setAlignment(Qt::AlignTop);

    // With stretch 0 against 1, the detail column takes the width that the list column leaves when
    // they sit side by side.
    columns_->addWidget(listColumn_, 0, Qt::AlignTop);
    columns_->addWidget(detailColumn, 1, Qt::AlignTop);

    connect(showShort_, &QCheckBox::toggled, this, [this](bool on) { setShowsHiddenSessions(on); });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { rowClicked(index); });

    // Changes arrive with every stored event: the page follows them once per burst.
    pendingRefresh_ = new CoalescedRefresh(
        [this] {
            // The check is made when the request runs, not when it is made, so a page hidden in
            // between does no work.
            if (hidden_) {
                stale_ = true;
            } else {
                refresh();
            }
        },
        this);
    // The handlers use `this`. `connections_` is the last member declared, so it is destroyed
    // before the listing and the memo they reach.
    const auto redraw = [this](const auto&) { pendingRefresh_->request(); };
    connections_.push_back(model_.sessions().observe(redraw));
    connections_.push_back(model_.recentEvents().observe(redraw));
    connections_.push_back(model_.loot().observe(redraw));
    connections_.push_back(model_.deaths().observe(redraw));
    connections_.push_back(model_.moneyMethods().observe(redraw));
    // The banner skips the coalescing and also follows while the page is hidden; it touches
    // nothing but its own slot.
    connections_.push_back(model_.companionIssue().observe([this](const auto&) { refreshBanner(); }));

    // These come last because they use the widgets and layouts made above. The first refresh also
    // gives the detail column its content, panel or empty state.
    applyWidth(width());
    refreshBanner();
    refresh();
}

SessionsView::~SessionsView() = default;

void SessionsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidth(event->size().width());
}

void SessionsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    hidden_ = true;
}

// A page not yet shown does not count as hidden, since `hidden_` starts false and only a hide
// event sets it. However many requests came in meanwhile, one refresh makes up for them.
void SessionsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    hidden_ = false;
    if (stale_) {
        stale_ = false;
        refresh();
    }
}

// At 820 the columns sit side by side with the list fixed at 340; at 819 they are stacked and the
// list may take the full width.
void SessionsView::applyWidth(int width) {
    const bool side = width >= sideBySideWidth;
    // Resize events come in streams, so nothing is touched unless the limit was crossed. A narrow
    // page returns here the first time too, as the layout starts out stacked.
    if (side == sideBySide_ && columns_->direction() == (side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        return;
    }
    sideBySide_ = side;
    columns_->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (side) {
        listColumn_->setFixedWidth(listColumnWidth);
    } else {
        // setFixedWidth set both the minimum and the maximum, so both must be undone or the
        // stacked list would stay 340 wide.
        listColumn_->setMinimumWidth(0);
        listColumn_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void SessionsView::refreshBanner() {
    // takeAt gives up the layout item but leaves the widget a child of the column. The item is
    // deleted here; the widget is hidden at once and deleted from the event loop.
    while (auto* item = bannerSlot_->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (const auto& issue = model_.companionIssue()()) {
        auto* banner =
            new OrvaneWarningBanner(QStringLiteral("Sessions could not update"), toQString(*issue), false, listColumn_);
        banner->setObjectName(QStringLiteral("sessions-banner"));
        bannerSlot_->addWidget(banner);
    }
}

// The ID is stored unchecked. Whether it leads to a session is up to the listing in refresh;
// without a selected one the detail column shows its empty state.
void SessionsView::selectSession(const std::string& sessionID) {
    selectedSessionID_ = sessionID;
    refresh();
}

// The flag is set before the check box. When setChecked then emits toggled and calls back in here,
// the two already agree and the inner call goes straight to refresh.
void SessionsView::setShowsHiddenSessions(bool shows) {
    showsHiddenSessions_ = shows;
    if (showShort_->isChecked() != shows) {
        showShort_->setChecked(shows);
    }
    refresh();
}

void SessionsView::rowClicked(const QModelIndex& index) {
    const auto id = index.data(SessionListModel::sessionIDRole);
    // A row that gives no session ID leaves the selection alone.
    if (id.isValid()) {
        selectSession(id.toString().toStdString());
    }
}

// The order matters: the listing is updated first, and the row change, the height, the empty
// states and the detail panel are all read from it. The layout is settled last.
void SessionsView::refresh() {
    derived_.keepOnly(model_.recentEvents()());
    const SessionActivityIndex activity(model_.recentEvents()(), model_.loot()(), model_.deaths()(), derived_);
    // The first refresh has no earlier revision to compare with, so nothing is passed as
    // unchanged.
    const auto unchangedBefore =
        shownSessionsRevision_ ? model_.sessionsUnchangedBefore(*shownSessionsRevision_) : std::nullopt;
    auto change = listing_.update(model_.sessions()(), showsHiddenSessions_, selectedSessionID_, activity, model_.now(),
                                  unchangedBefore);
    // Moves on only after the update, which needed the revision of the previous refresh.
    shownSessionsRevision_ = model_.sessions().revision();
    // The change is one splice: from `firstRow` on, `removedRows` rows make way for the new ones.
    listModel_->replaceRows(change.firstRow, change.removedRows, std::move(change.rows));
    // Two days with five sessions make two header heights plus five session heights. These
    // constants must agree with what the delegate reports, or rows are cut off or space is left
    // below.
    const int height = static_cast<int>(listing_.dayCount()) * SessionListDelegate::headerHeight +
                       static_cast<int>(listing_.sessionCount()) * SessionListDelegate::sessionHeight;
    if (list_->height() != height) {
        list_->setFixedHeight(height);
    }
    const bool empty = listing_.sessionCount() == 0;
    const auto& selected = listing_.selected();
    list_->setVisible(!empty);
    listEmpty_->setVisible(empty);

    if (selected) {
        // deleteLater leaves the widget alive for a while, so it is hidden now and the pointer
        // cleared, which lets a later refresh make a new one.
        if (detailEmpty_ != nullptr) {
            detailEmpty_->hide();
            detailEmpty_->deleteLater();
            detailEmpty_ = nullptr;
        }
        if (detail_ == nullptr) {
            detail_ = new SessionDetailPanel(model_, *selected, detailSlot_->parentWidget());
            detailSlot_->addWidget(detail_);
        } else {
            // The panel stays for as long as something is selected; choosing another session only
            // gives it a new summary.
            detail_->setSummary(*selected);
        }
    } else {
        if (detail_ != nullptr) {
            detail_->hide();
            detail_->deleteLater();
            detail_ = nullptr;
        }
        if (detailEmpty_ == nullptr) {
            detailEmpty_ = new OrvaneEmptyState(
                {.title = QStringLiteral("Select a session"),
                 .message = QStringLiteral("Choose a session on the left to see its timeline, totals, and GP/hr."),
                 .systemImage = QStringLiteral("list.bullet.rectangle"),
                 .contentIconSize = 72},
                detailSlot_->parentWidget());
            detailEmpty_->setObjectName(QStringLiteral("sessions-detail-empty"));
            detailSlot_->addWidget(detailEmpty_);
        }
    }
    settleLayout();
}

void SessionsView::settleLayout() {
    // A taller timeline asks its container to lay out again, which asks its
    // own, one level per turn of the event loop up to the scroll area: left
    // to the loop, frames would paint the page at each level. Settled here,
    // the next frame paints the change once, at its final place.
    constexpr int levels = 10;
    // A null receiver stands for every object of this thread, so pending layouts outside this page
    // settle as well. A pass with nothing posted does nothing.
    for (int level = 0; level < levels; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // Runs after the passes, so that the panel lays out its rows in the geometry they settled.
    if (detail_ != nullptr) {
        detail_->layOutTimelineRows();
    }
}

}  // namespace orvane
