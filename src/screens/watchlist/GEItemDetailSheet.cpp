/*
 * Shows one item's price facts, price chart and alert settings in a dialog, and writes alert edits
 * back through the page model. The constructor builds the fixed frame once; refresh then fills the
 * facts, chart and alert controls from the watchlist. Changes to the items, the prices or the page
 * model each queue another refresh. Edits are not applied to the controls here: they are saved
 * through a detached task, and the controls are set again from stored data at the next refresh.
 * The page model must outlive the dialog and any save still running.
 */
#include "screens/watchlist/GEItemDetailSheet.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/prices/GrandExchangeTax.h"
#include "features/watchlist/GEWatchlistModel.h"
#include "features/watchlist/WatchlistPageContent.h"
#include "features/watchlist/WatchlistPageModel.h"
#include "screens/watchlist/WatchlistAlertControls.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Returns a copy, so the result stays valid if the list changes later. An item that is not on the
// watchlist gives nullopt, which callers treat as having no alert.
std::optional<WatchlistItem> detailWatchedItem(GEWatchlistModel& watchlist, std::int64_t itemID) {
    for (const auto& item : watchlist.watchlistItems()) {
        if (item.itemID == itemID) {
            return item;
        }
    }
    return std::nullopt;
}

// The stretch between the two labels pushes the value to the right edge. Tabular figures give
// digits equal width, so values line up from row to row.
void addDetailFactRow(QVBoxLayout& layout, QWidget* parent, const QString& label, const QString& value) {
    auto* row = new QHBoxLayout;
    row->addWidget(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary, parent));
    row->addStretch(1);
    row->addWidget(new PlainLabel(value, OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                  ColorToken::textPrimary, parent));
    layout.addLayout(row);
}

// Taking index 0 until nothing is left empties the layout without skipping items, as the remaining
// ones move down after each take.
void clearDetailLayout(QLayout& layout) {
    while (QLayoutItem* child = layout.takeAt(0)) {
        if (QWidget* widget = child->widget()) {
            // The widget lives until the event loop deletes it, so it is hidden now; otherwise the
            // old text would show behind the new rows.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* inner = child->layout()) {
            // A nested row's labels belong to the parent widget, not to the row's layout, so they
            // must be removed one by one before the layout goes.
            clearDetailLayout(*inner);
        }
        // Deletes the layout item only. For a nested row that item is the inner layout itself,
        // empty by now.
        delete child;
    }
}

// Walks depth first in layout order, so a fact row yields its label and then its value as two
// neighbouring entries. Widgets that are not a QLabel are passed over.
void collectDetailTexts(const QLayout& layout, QStringList& texts) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* child = layout.itemAt(index);
        if (auto* label = qobject_cast<QLabel*>(child->widget())) {
            texts.push_back(label->text());
        } else if (child->layout() != nullptr) {
            collectDetailTexts(*child->layout(), texts);
        }
    }
}

// The id, direction and price are taken by value because the coroutine can outlive the call that
// started it. The model is only referenced, so it has to live until the save ends.
Task<void> runDetailAlertSave(WatchlistPageModel& model, std::int64_t itemID,
                              std::optional<WatchlistAlertDirection> direction, std::optional<std::int64_t> price) {
    // The task is held in a local so that it stays alive while it is awaited.
    auto save = model.updateAlert(itemID, direction, price);
    co_await save;
}

}  // namespace

GEItemDetailSheet::GEItemDetailSheet(WatchlistPageModel& model, std::int64_t itemID, std::string name,
                                     std::optional<std::int64_t> buyLimit, QWidget* parent)
    : QDialog(parent), model_(model), itemID_(itemID), name_(std::move(name)) {
    setObjectName(QStringLiteral("watchlist-item-detail"));
    setWindowModality(Qt::WindowModal);
    // Follows the parent's light or dark scheme; without a parent the dialog is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(toQString(name_));
    setMinimumSize(480, 520);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // With no sideways scrolling, wide content has to wrap, as the caption under the facts does.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    scroll->setWidget(content);

    // Header: name and buy limit, then Close.
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new PlainLabel(toQString(name_), TextStyle::screenTitle, ColorToken::textPrimary, content));
    auto* limit = new PlainLabel(toQString(WatchlistPageContent::buyLimitCaption(buyLimit, formatter_)),
                                 TextStyle::caption, ColorToken::textSecondary, content);
    limit->setObjectName(QStringLiteral("watchlist-detail-buy-limit"));
    titles->addWidget(limit);
    header->addLayout(titles, 1);
    auto* close = new OrvaneButton(QStringLiteral("Close"), OrvaneButtonRole::secondary, true, content);
    // Close has nothing to commit or undo: each alert edit starts its own save as it is made.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);

    // Price facts, rebuilt on every change.
    auto* factsPanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, content);
    factsPanel->contentLayout()->setSpacing(8);
    factsPanel->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("GE facts"), {}, {}, factsPanel));
    // The facts get a widget and layout of their own, so refresh can clear them without touching
    // the panel's header or the caption below.
    facts_ = new QWidget(factsPanel);
    factsBody_ = new QVBoxLayout(facts_);
    factsBody_->setContentsMargins(0, 0, 0, 0);
    factsBody_->setSpacing(8);
    factsPanel->contentLayout()->addWidget(facts_);
    auto* caption = new PlainLabel(toQString(GrandExchangeTax::factsCaption()), TextStyle::caption,
                                   ColorToken::textSecondary, factsPanel);
    caption->setWordWrap(true);
    factsPanel->contentLayout()->addWidget(caption);
    column->addWidget(factsPanel);

    // Alert editor.
    auto* alertPanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, content);
    alertPanel->contentLayout()->setSpacing(12);
    alertPanel->contentLayout()->addWidget(new OrvaneSectionHeader(
        QStringLiteral("Alert threshold"), QStringLiteral("Evaluated on refresh"), {}, alertPanel));
    controls_ = new WatchlistAlertControls(140, alertPanel);
    alertPanel->contentLayout()->addWidget(controls_);
    column->addWidget(alertPanel);
    // Each signal carries only the half of the alert that changed; the save methods add the other
    // half from the stored item.
    connect(controls_, &WatchlistAlertControls::directionPicked, this,
            [this](std::optional<WatchlistAlertDirection> direction) { saveDirection(direction); });
    connect(controls_, &WatchlistAlertControls::thresholdCommitted, this,
            [this](std::optional<std::int64_t> threshold) { saveThreshold(threshold); });

    // Chart.
    auto* chartPanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, content);
    chartPanel->contentLayout()->setSpacing(12);
    chartPanel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("1h timeseries"), QStringLiteral("Hover to scrub"), {}, chartPanel));
    // Starts without data; the refresh at the end of the constructor supplies the first series.
    chart_ = new OrvaneTimeSeriesChart({}, {}, QStringLiteral("GP"), chartPanel);
    chart_->setFixedHeight(220);
    chartPanel->contentLayout()->addWidget(chart_);
    column->addWidget(chartPanel);

    // The address is built from a number on the wiki's own origin, so it is
    // always a wiki page; the viewer is the only place it opens.
    wiki_ = new WikiOpenButton(model_.wikiPageRequest(), name_, WatchlistPageContent::itemLookupURL(itemID_),
                               QStringLiteral("Open wiki"), OrvaneButtonRole::secondary, false, content);
    column->addWidget(wiki_, 0, Qt::AlignLeft);
    column->addStretch(1);

    // The observers can fire while the dialog is closing or in the middle of a model update.
    // Queuing runs refresh later on the dialog's own thread, and the second guard test covers a
    // dialog destroyed while the call was waiting.
    QPointer<GEItemDetailSheet> guard(this);
    const auto later = [guard] {
        if (guard) {
            QMetaObject::invokeMethod(
                guard,
                [guard] {
                    if (guard) {
                        guard->refresh();
                    }
                },
                Qt::QueuedConnection);
        }
    };
    auto& watchlist = model_.watchlist();
    connections_.push_back(watchlist.watchlistItems.observe([later](const auto&) { later(); }));
    connections_.push_back(watchlist.watchlistPrices.observe([later](const auto&) { later(); }));
    connections_.push_back(model_.changed().connect([later] { later(); }));
    // Fills the sheet at once, so it does not open empty while waiting for a first change.
    refresh();
}

QStringList GEItemDetailSheet::factTexts() const {
    QStringList texts;
    // Reads the labels now in the layout; ones that refresh has replaced are already out of it,
    // even if not yet deleted.
    collectDetailTexts(*factsBody_, texts);
    return texts;
}

void GEItemDetailSheet::refresh() {
    auto& watchlist = model_.watchlist();
    clearDetailLayout(*factsBody_);
    // Stays empty when no price is cached, and the chart is then given empty data below instead of
    // keeping an old series.
    std::vector<PriceTimeseriesPoint> points;
    const auto& prices = watchlist.watchlistPrices();
    const auto found = prices.find(itemID_);
    if (found == prices.end()) {
        factsBody_->addWidget(new PlainLabel(QStringLiteral("No cached price yet \u2014 refresh to fetch."),
                                             TextStyle::secondary, ColorToken::textSecondary, facts_));
    } else {
        const CachedPrice& price = found->second;
        points = price.timeseriesPoints();
        // The fact rows need both sides of the quote. With a high of 1,200 and no low, the hint to
        // refresh is shown instead of half a calculation.
        if (price.high && price.low) {
            for (const auto& row : WatchlistPageContent::factRows(*price.high, *price.low, itemID_)) {
                addDetailFactRow(*factsBody_, facts_, toQString(row.label), toQString(row.value));
            }
        } else {
            factsBody_->addWidget(new PlainLabel(QStringLiteral("Incomplete quote \u2014 refresh prices."),
                                                 TextStyle::secondary, ColorToken::textSecondary, facts_));
        }
        // Independent of the quote: volume comes from the time series, so it can appear under an
        // incomplete quote, and the row is left out when there is none.
        if (const auto volume = WatchlistPageContent::latestVolume(points)) {
            addDetailFactRow(*factsBody_, facts_, QStringLiteral("Latest 1h volume"),
                             toQString(formatter_.grouped(*volume)));
        }
        factsBody_->addWidget(new FreshnessBadge(FreshnessState::cached, price.fetchedAt, facts_), 0, Qt::AlignLeft);
    }
    chart_->setData(WatchlistPageContent::chartSeries(points), WatchlistPageContent::chartBands(points));
    const auto item = detailWatchedItem(watchlist, itemID_);
    // Sets the controls from the stored item, so they end up showing what is stored even if an
    // edit was not kept. An item no longer watched clears both values.
    controls_->setCurrent(item ? item->alertDirection : std::nullopt, item ? item->alertPrice : std::nullopt);
}

void GEItemDetailSheet::saveDirection(std::optional<WatchlistAlertDirection> direction) {
    // The item is read at the moment of the edit, not remembered from the last refresh, so the
    // price sent along is the one stored now. With 1,200 stored, picking another direction sends
    // that direction with 1,200.
    const auto item = detailWatchedItem(model_.watchlist(), itemID_);
    // Nothing waits for the save, so the dialog stays usable; a change it causes in the watchlist
    // comes back through the observers.
    startDetached(runDetailAlertSave(model_, itemID_, direction, item ? item->alertPrice : std::nullopt));
}

void GEItemDetailSheet::saveThreshold(std::optional<std::int64_t> threshold) {
    // The mirror of saveDirection: the stored direction is kept and only the price changes. An
    // empty threshold is passed on as no price, and an unwatched item sends no direction.
    const auto item = detailWatchedItem(model_.watchlist(), itemID_);
    startDetached(runDetailAlertSave(model_, itemID_, item ? item->alertDirection : std::nullopt, threshold));
}

}  // namespace orvane
