/*
 * Draws the watchlist page from the model and turns clicks into model calls. The constructor lays
 * out a fixed frame with slots, and refresh() fills or empties those slots from the model's
 * current state. Model changes don't draw directly: the observers call scheduleRefresh(), which
 * folds a burst of them into one queued refresh(). Edits go the other way as detached coroutines,
 * and their effect comes back through the observers. The slot pointers are null while nothing is
 * shown, so dropping a widget must also null its pointer.
 */
#include "screens/watchlist/GEWatchlistView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

#include "features/watchlist/GEWatchlistModel.h"
#include "features/watchlist/WatchlistPageContent.h"
#include "features/watchlist/WatchlistPageModel.h"
#include "foundation/UserDefaults.h"
#include "screens/watchlist/GEItemDetailSheet.h"
#include "screens/watchlist/QtWatchlistRefreshTimer.h"
#include "screens/watchlist/WatchlistAddItemSheet.h"
#include "screens/watchlist/WatchlistAlertControls.h"
#include "screens/watchlist/WatchlistItemRow.h"
#include "screens/watchlist/WatchlistRowGrid.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr const char* watchlistSubtitle =
    "Track Grand Exchange prices with margin, tax, and 1h charts. Alerts evaluate on refresh. Opt-in auto-refresh "
    "runs only while the app is in front (every 15 min or more).";
constexpr const char* watchlistSwitchHelp =
    "Runs only while the app is in front, at most every 15 minutes. Off by default.";

// Below this width the header's buttons go under the title.
constexpr int watchlistHeaderRowWidth = 720;

// The coroutines here are free functions because their parameters live in the coroutine frame,
// whereas a capturing lambda's captures die with the lambda. They hold the model and never the
// page, so the page may go away while one is suspended; the model must outlive them.
Task<void> runWatchlistPageLoad(WatchlistPageModel& model) {
    auto load = model.load();
    co_await load;
}

// The button passes force as true, the auto-refresh passes false.
Task<void> runWatchlistPageRefresh(WatchlistPageModel& model, bool force) {
    auto refresh = model.refresh(force);
    co_await refresh;
}

Task<void> runWatchlistRemove(WatchlistPageModel& model, std::int64_t itemID) {
    auto remove = model.removeItem(itemID);
    co_await remove;
}

// Direction and price travel together, so a caller that changes one has to supply the current
// value of the other.
Task<void> runWatchlistAlertSave(WatchlistPageModel& model, std::int64_t itemID,
                                 std::optional<WatchlistAlertDirection> direction, std::optional<std::int64_t> price) {
    auto save = model.updateAlert(itemID, direction, price);
    co_await save;
}

// The result points into the given vector, so use it at once and don't keep it across a change of
// the list. Null means the item is no longer watched.
const WatchlistItem* watchlistLiveItem(const std::vector<WatchlistItem>& items, std::int64_t itemID) {
    const auto found =
        std::find_if(items.begin(), items.end(), [itemID](const WatchlistItem& item) { return item.itemID == itemID; });
    return found == items.end() ? nullptr : &*found;
}

// Hides first because deleteLater() waits for the event loop; without it the old widget would
// share the slot with its replacement until then. The caller's pointer is nulled through the
// reference, and a null one is accepted.
void dropWatchlistWidget(QWidget*& widget) {
    if (widget != nullptr) {
        widget->hide();
        widget->deleteLater();
        widget = nullptr;
    }
}

}  // namespace

// An injected timer leaves ownTimer_ null. Otherwise ownTimer_ has to be declared before
// autoRefresh_, which is built with a reference to it and is destroyed first. The timer's callback
// names autoRefresh_ before that member exists, which works because it is only used when the timer
// fires.
GEWatchlistView::GEWatchlistView(WatchlistPageModel& model, UserDefaults& defaults, QWidget* parent,
                                 WatchlistRefreshTimer* timer)
    : QWidget(parent),
      model_(model),
      defaults_(defaults),
      ownTimer_(timer != nullptr ? nullptr
                                 : std::make_unique<QtWatchlistRefreshTimer>([this] { autoRefresh_.timerFired(); })),
      autoRefresh_(timer != nullptr ? *timer : *ownTimer_,
                   [this] { startDetached(runWatchlistPageRefresh(model_, false)); }) {
    setObjectName(QStringLiteral("ge-watchlist"));
    auto page = ScrollingPageColumn::fill(*this, QStringLiteral("ge-watchlist"), 1600);
    auto* column = new QVBoxLayout(page.column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Header.
    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    headerRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    headerRow_->setSpacing(12);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(
        new PlainLabel(QStringLiteral("GE watchlist"), TextStyle::screenTitle, ColorToken::textPrimary, page.column));
    auto* subtitle =
        new PlainLabel(toQString(watchlistSubtitle), TextStyle::secondary, ColorToken::textSecondary, page.column);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    headerRow_->addLayout(titles, 1);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    switch_ = new QCheckBox(QStringLiteral("Auto-refresh"), page.column);
    switch_->setObjectName(QStringLiteral("watchlist-auto-refresh"));
    switch_->setFont(OrvaneTheme::font(TextStyle::body));
    switch_->setToolTip(toQString(watchlistSwitchHelp));
    // Set before toggled is connected, so restoring the stored choice neither writes it back nor
    // switches anything on; the end of the constructor passes it to autoRefresh_. A missing key
    // counts as off.
    switch_->setChecked(defaults_.boolValue(WatchlistAutoRefresh::defaultsKey).value_or(false));
    controls->addWidget(switch_);
    refreshButton_ = new OrvaneButton(QStringLiteral("Refresh prices"), OrvaneButtonRole::secondary, true, page.column);
    refreshButton_->setObjectName(QStringLiteral("watchlist-refresh"));
    controls->addWidget(refreshButton_);
    addButton_ = new OrvaneButton(QStringLiteral("Add item"), OrvaneButtonRole::primary, true, page.column);
    addButton_->setObjectName(QStringLiteral("watchlist-add"));
    controls->addWidget(addButton_);
    // Takes the spare width when the controls sit under the title, so the buttons stay together on
    // the left.
    controls->addStretch(0);
    headerRow_->addLayout(controls);
    header->addLayout(headerRow_);

    auto* refreshingRow = new QHBoxLayout;
    refreshingRow->setSpacing(6);
    refreshingSymbol_ = new PlainLabel(SymbolGlyphs::glyph("arrow.clockwise"), SymbolGlyphs::font(14),
                                       ColorToken::textSecondary, page.column);
    refreshing_ = new PlainLabel(QStringLiteral("Refreshing prices\u2026"), TextStyle::caption,
                                 ColorToken::textSecondary, page.column);
    refreshing_->setObjectName(QStringLiteral("watchlist-refreshing"));
    refreshingRow->addWidget(refreshingSymbol_);
    refreshingRow->addWidget(refreshing_);
    refreshingRow->addStretch(1);
    header->addLayout(refreshingRow);
    refreshingSymbol_->setVisible(false);
    refreshing_->setVisible(false);

    // The slots are layouts that keep a fixed place in the column, so banner, alerts and body can
    // come and go without any index arithmetic or change of order.
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setContentsMargins(0, 0, 0, 0);
    header->addLayout(bannerSlot_);
    column->addLayout(header);

    alertsSlot_ = new QVBoxLayout;
    alertsSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(alertsSlot_);
    bodySlot_ = new QVBoxLayout;
    bodySlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bodySlot_);
    // Takes the leftover height, which keeps short content at the top.
    column->addStretch(1);

    connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
        // Writing only a real difference ends the loop with the defaults observer below: a write
        // signals the key, the observer calls setChecked() with the same value, and that emits no
        // toggled.
        if (defaults_.boolValue(WatchlistAutoRefresh::defaultsKey).value_or(false) != on) {
            defaults_.setValue(WatchlistAutoRefresh::defaultsKey, on);
        }
        autoRefresh_.setEnabled(on);
    });
    connect(refreshButton_, &QAbstractButton::clicked, this,
            [this] { startDetached(runWatchlistPageRefresh(model_, true)); });
    connect(addButton_, &QAbstractButton::clicked, this, [this] { openAddSheet(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });

    // Another page instance (or anything else) writing the switch's key.
    QPointer<GEWatchlistView> guard(this);
    // The switch is set on a later event loop turn, outside the defaults' own notification. The
    // value is read at that point, so after several quick writes the last one wins. The guard is
    // tested twice because the page can go away before the signal or between signal and call.
    connections_.push_back(defaults_.changed().connect([guard](const std::string& key) {
        if (guard && key == WatchlistAutoRefresh::defaultsKey) {
            QMetaObject::invokeMethod(
                guard,
                [guard] {
                    if (guard) {
                        guard->switch_->setChecked(
                            guard->defaults_.boolValue(WatchlistAutoRefresh::defaultsKey).value_or(false));
                    }
                },
                Qt::QueuedConnection);
        }
    }));
    auto& watchlist = model_.watchlist();
    // Shared by the observers below. They ignore the value they are handed, since refresh() reads
    // everything from the model again.
    const auto later = [guard] {
        if (guard) {
            guard->scheduleRefresh();
        }
    };
    connections_.push_back(watchlist.watchlistItems.observe([later](const auto&) { later(); }));
    connections_.push_back(watchlist.watchlistPrices.observe([later](const auto&) { later(); }));
    connections_.push_back(watchlist.watchlistAlerts.observe([later](const auto&) { later(); }));
    connections_.push_back(watchlist.isRefreshingWatchlist.observe([later](const auto&) { later(); }));
    connections_.push_back(watchlist.watchlistIssue.observe([later](const auto&) { later(); }));
    connections_.push_back(model_.changed().connect([later] { later(); }));

    // applicationStateChanged reports changes only, so the state at construction has to be passed
    // in by hand. The same goes for the switch, whose toggled signal was not yet connected when it
    // was set.
    autoRefresh_.setApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    autoRefresh_.setEnabled(switch_->isChecked());
    refresh();
}

// Lets go of the observers while the members they reach are still alive.
GEWatchlistView::~GEWatchlistView() { connections_.clear(); }

GEItemDetailSheet* GEWatchlistView::detailSheet() const { return qobject_cast<GEItemDetailSheet*>(detail_); }

// The add sheet is kept after closing, so a non-null pointer doesn't mean it is open; visibility
// decides.
WatchlistAddItemSheet* GEWatchlistView::addSheet() const {
    auto* sheet = qobject_cast<WatchlistAddItemSheet*>(add_);
    return sheet != nullptr && sheet->isVisible() ? sheet : nullptr;
}

// Runs on each show, not just the first, so coming back to the page loads again.
void GEWatchlistView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startDetached(runWatchlistPageLoad(model_));
    autoRefresh_.setPageShown(true);
}

void GEWatchlistView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    autoRefresh_.setPageShown(false);
}

// At 720 pixels the titles and buttons share a row; at 719 they stack.
void GEWatchlistView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    headerRow_->setDirection(event->size().width() >= watchlistHeaderRowWidth ? QBoxLayout::LeftToRight
                                                                              : QBoxLayout::TopToBottom);
}

void GEWatchlistView::applicationStateChanged(Qt::ApplicationState state) {
    autoRefresh_.setApplicationActive(state == Qt::ApplicationActive);
}

// Items, prices and alerts changing in one turn queue one call: the first sets refreshPending_ and
// the others return early. The queued call tests the flag again, because a direct refresh() in
// between has already drawn the state and cleared it.
void GEWatchlistView::scheduleRefresh() {
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QPointer<GEWatchlistView> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard] {
            if (guard && guard->refreshPending_) {
                guard->refresh();
            }
        },
        Qt::QueuedConnection);
}

void GEWatchlistView::refresh() {
    // Cleared before drawing, so a change that arrives during the draw queues another pass instead
    // of being lost.
    refreshPending_ = false;
    auto& watchlist = model_.watchlist();
    const bool refreshing = watchlist.isRefreshingWatchlist();
    refreshButton_->setEnabled(!refreshing);
    refreshing_->setVisible(refreshing);
    refreshingSymbol_->setVisible(refreshing);

    const auto& issue = watchlist.watchlistIssue();
    const QString issueText = issue ? toQString(*issue) : QString();
    // The banner carries its text as a property, so an unchanged issue keeps the same widget. With
    // no issue the branch is also taken, and dropping a null banner does nothing.
    if (banner_ == nullptr || !issue || banner_->property("watchlistIssue").toString() != issueText) {
        // The helper takes a QWidget*&, which can't bind to a pointer of a derived type. Hence the
        // copy, and banner_ nulled by hand.
        QWidget* old = banner_;
        dropWatchlistWidget(old);
        banner_ = nullptr;
        if (issue) {
            banner_ = new OrvaneWarningBanner(QStringLiteral("Prices unavailable"), issueText, false, this);
            banner_->setObjectName(QStringLiteral("watchlist-issue"));
            banner_->setProperty("watchlistIssue", issueText);
            bannerSlot_->addWidget(banner_);
        }
    }
    refreshAlerts();
    refreshBody();
}

// Rebuilds the panel as a whole, and only when its content differs from shownAlertIDs_. That key
// is the ids followed by the messages: alerts a and b give a, b, message a, message b, so a new
// price in one message is enough for a redraw.
void GEWatchlistView::refreshAlerts() {
    const auto& alerts = model_.watchlist().watchlistAlerts();
    std::vector<std::string> ids;
    std::vector<std::string> messages;
    for (const auto& alert : alerts) {
        ids.push_back(alert.id());
        messages.push_back(alert.message());
    }
    // The message moves with the price, so both decide a redraw.
    ids.insert(ids.end(), messages.begin(), messages.end());
    // The panel test matters after the alerts have emptied: there is no panel then, and the code
    // below runs through to the early return.
    if (alertsPanel_ != nullptr && ids == shownAlertIDs_) {
        return;
    }
    shownAlertIDs_ = ids;
    dropWatchlistWidget(alertsPanel_);
    if (alerts.empty()) {
        return;
    }
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->setObjectName(QStringLiteral("watchlist-alerts"));
    panel->contentLayout()->setSpacing(12);
    panel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Threshold alerts"), QStringLiteral("On refresh only"), {}, panel));
    for (const auto& message : messages) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(
            new PlainLabel(SymbolGlyphs::glyph("bell.fill"), SymbolGlyphs::font(16), ColorToken::accentAmber, panel));
        auto* text = new PlainLabel(toQString(message), TextStyle::body, ColorToken::accentAmber, panel);
        text->setWordWrap(true);
        line->addWidget(text, 1);
        panel->contentLayout()->addLayout(line);
    }
    alertsPanel_ = panel;
    alertsSlot_->addWidget(panel);
}

// Shows either the empty state or the grid, dropping the other one first. Within the grid, rows
// are updated in place where possible and rebuilt otherwise.
void GEWatchlistView::refreshBody() {
    auto& watchlist = model_.watchlist();
    const auto& items = watchlist.watchlistItems();
    if (items.empty()) {
        // Dropping the grid also deletes the rows that are its children, so grid_ must be null
        // before the next items arrive.
        QWidget* grid = grid_;
        dropWatchlistWidget(grid);
        grid_ = nullptr;
        if (empty_ == nullptr) {
            EmptyStateContent content{
                QStringLiteral("No watched items"),
                QStringLiteral("Search the full item catalog to track GE prices and optional threshold alerts."),
                QStringLiteral("chart.line.uptrend.xyaxis")};
            content.contentIconSize = 72;
            empty_ = new OrvaneEmptyState(content, this);
            empty_->setObjectName(QStringLiteral("watchlist-empty"));
            bodySlot_->addWidget(empty_);
        }
        return;
    }
    dropWatchlistWidget(empty_);
    if (grid_ == nullptr) {
        grid_ = new WatchlistRowGrid(this);
        bodySlot_->addWidget(grid_);
    }
    const auto& prices = watchlist.watchlistPrices();
    std::vector<WatchlistRowState> states;
    states.reserve(items.size());
    for (const auto& item : items) {
        // An item without a cached price is still listed, with an empty price.
        const auto price = prices.find(item.itemID);
        states.push_back({item, price == prices.end() ? std::nullopt : std::optional<CachedPrice>(price->second),
                          model_.itemDisplayName(item.itemID), model_.catalogBuyLimit(item.itemID),
                          model_.itemIcon(item.itemID)});
    }
    // The same items in the same order keep their rows, so an alert edit in
    // progress survives a refresh.
    const auto& rows = grid_->rows();
    // Sizes are compared first because std::equal reads as many states as there are rows. Rows 10,
    // 20 against items 10, 20 are kept; items 20, 10 or 10, 20, 30 lead to a rebuild.
    const bool sameRows =
        rows.size() == states.size() && std::equal(rows.begin(), rows.end(), states.begin(),
                                                   [](const WatchlistItemRow* row, const WatchlistRowState& state) {
                                                       return row->itemID() == state.item.itemID;
                                                   });
    if (!sameRows) {
        std::vector<WatchlistItemRow*> made;
        for (const auto& state : states) {
            auto* row = new WatchlistItemRow(grid_);
            row->setState(state, formatter_);
            connect(row, &WatchlistItemRow::openRequested, this, [this](std::int64_t id) { openDetail(id); });
            connect(row, &WatchlistItemRow::removeRequested, this,
                    [this](std::int64_t id) { startDetached(runWatchlistRemove(model_, id)); });
            // Copied for the lambdas below, which outlive the local states.
            const std::int64_t id = state.item.itemID;
            connect(row->alertControls(), &WatchlistAlertControls::directionPicked, this,
                    [this, id](std::optional<WatchlistAlertDirection> direction) {
                        // The control reports only the direction, so the price is looked up when
                        // the signal arrives. A value captured when the row was made could be
                        // stale, since rows survive refreshes, and would overwrite a newer
                        // threshold. An item that has gone yields no price.
                        const auto* live = watchlistLiveItem(model_.watchlist().watchlistItems(), id);
                        saveAlert(id, direction, live != nullptr ? live->alertPrice : std::nullopt);
                    });
            connect(row->alertControls(), &WatchlistAlertControls::thresholdCommitted, this,
                    [this, id](std::optional<std::int64_t> threshold) {
                        // The mirror case: the threshold is new and the direction comes from the
                        // live item.
                        const auto* live = watchlistLiveItem(model_.watchlist().watchlistItems(), id);
                        saveAlert(id, live != nullptr ? live->alertDirection : std::nullopt, threshold);
                    });
            made.push_back(row);
        }
        grid_->setRows(std::move(made));
        return;
    }
    // Row and state at one index belong to the same item, as sameRows has just established.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->setState(states[index], formatter_);
    }
}

void GEWatchlistView::saveAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                                std::optional<std::int64_t> price) {
    startDetached(runWatchlistAlertSave(model_, itemID, direction, price));
}

// Only one detail sheet at a time: while one is open, a request for another item is ignored.
void GEWatchlistView::openDetail(std::int64_t itemID) {
    if (detail_ != nullptr) {
        return;
    }
    auto* sheet =
        new GEItemDetailSheet(model_, itemID, model_.itemDisplayName(itemID), model_.catalogBuyLimit(itemID), this);
    // The sheet deletes itself on closing, so finished has to null detail_. Otherwise the pointer
    // would dangle and block the next openDetail().
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    detail_ = sheet;
    connect(sheet, &QDialog::finished, this, [this] { detail_ = nullptr; });
    sheet->open();
}

void GEWatchlistView::openAddSheet() {
    // One sheet for the page's life: closing it keeps its text and lines.
    if (add_ == nullptr) {
        add_ = new WatchlistAddItemSheet(model_, this);
    }
    // add_ is only ever assigned here, which makes the static_cast hold.
    static_cast<WatchlistAddItemSheet*>(add_)->open();
}

}  // namespace orvane
