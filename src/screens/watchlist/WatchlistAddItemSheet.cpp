/*
 * Searches the item catalog as the user types and adds the clicked result to the watchlist. Each
 * text change starts a search under a new generation number, and showResults() keeps only the
 * newest one's answer. rebuildRows() redraws from results_ and the watched items, so it serves new
 * results and watchlist changes alike. A completed pick closes the sheet and resets it, because
 * the same sheet can be opened again.
 */
#include "screens/watchlist/WatchlistAddItemSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "features/watchlist/GEWatchlistModel.h"
#include "features/watchlist/WatchlistPageModel.h"
#include "screens/watchlist/WatchlistCatalogResultRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

namespace {

// done captures the bare sheet pointer, so it may only be called after the QPointer shows that the
// sheet still exists. The query is taken by value to stay alive while the search is suspended.
Task<void> runWatchlistCatalogSearch(WatchlistPageModel& model, std::string query, std::uint64_t generation,
                                     QPointer<WatchlistAddItemSheet> sheet,
                                     std::function<void(std::uint64_t, std::vector<ItemCatalogEntry>)> done) {
    auto search = model.searchItemCatalog(std::move(query), WatchlistAddItemSheet::resultLimit);
    auto results = co_await search;
    if (sheet) {
        done(generation, std::move(results));
    }
}

// The add runs to its end even if the sheet is destroyed meanwhile; only the closing step is
// skipped.
Task<void> runWatchlistPick(WatchlistPageModel& model, std::int64_t itemID, QPointer<WatchlistAddItemSheet> sheet,
                            std::function<void()> done) {
    auto add = model.addItem(itemID);
    co_await add;
    if (sheet) {
        done();
    }
}

QString addSheetFieldStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 6px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

}  // namespace

WatchlistAddItemSheet::WatchlistAddItemSheet(WatchlistPageModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("watchlist-add-item"));
    setWindowModality(Qt::WindowModal);
    // Without a parent to follow, the sheet uses the dark scheme.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setWindowTitle(QStringLiteral("Add to watchlist"));
    setMinimumSize(420, 360);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new PlainLabel(QStringLiteral("Add to watchlist"), TextStyle::sectionTitle, ColorToken::textPrimary, this));
    column->addWidget(new PlainLabel(QStringLiteral("Search the full item catalog (not just the bundled codex)."),
                                     TextStyle::caption, ColorToken::textSecondary, this));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("watchlist-add-search"));
    field_->setPlaceholderText(QStringLiteral("Search items"));
    field_->setAccessibleName(QStringLiteral("Search items"));
    field_->setStyleSheet(addSheetFieldStyle(dark));
    column->addWidget(field_);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lines = new QWidget;
    list_ = new QVBoxLayout(lines);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(8);
    // This stretch stays the last item of list_. It pushes the rows to the top, and rebuildRows()
    // relies on it when it counts.
    list_->addStretch(1);
    scroll->setWidget(lines);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new OrvaneButton(QStringLiteral("Close"), OrvaneButtonRole::secondary, true, this);
    close->setObjectName(QStringLiteral("watchlist-add-close"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    column->addLayout(buttons);

    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) { search(text); });
    // An item added elsewhere turns to "Watching" at once.
    QPointer<WatchlistAddItemSheet> guard(this);
    // Queued, so the rows are replaced after the watchlist has finished notifying and not in the
    // middle of it.
    connections_.push_back(model_.watchlist().watchlistItems.observe([guard](const auto&) {
        if (guard) {
            QMetaObject::invokeMethod(
                guard,
                [guard] {
                    if (guard) {
                        guard->rebuildRows();
                    }
                },
                Qt::QueuedConnection);
        }
    }));
}

// The trailing stretch has no widget, so the cast gives null and it is left out.
std::vector<WatchlistCatalogResultRow*> WatchlistAddItemSheet::resultRows() const {
    std::vector<WatchlistCatalogResultRow*> rows;
    for (int index = 0; index < list_->count(); ++index) {
        if (auto* row = qobject_cast<WatchlistCatalogResultRow*>(list_->itemAt(index)->widget())) {
            rows.push_back(row);
        }
    }
    return rows;
}

void WatchlistAddItemSheet::search(const QString& text) {
    // Typing two letters starts searches 1 and 2. If 2 answers first and 1 later, 1 no longer
    // equals searchGeneration_ and is dropped.
    const std::uint64_t generation = ++searchGeneration_;
    startDetached(runWatchlistCatalogSearch(model_, text.toStdString(), generation,
                                            QPointer<WatchlistAddItemSheet>(this),
                                            [this](std::uint64_t finished, std::vector<ItemCatalogEntry> results) {
                                                showResults(finished, std::move(results));
                                            }));
}

void WatchlistAddItemSheet::showResults(std::uint64_t generation, std::vector<ItemCatalogEntry> results) {
    // Searches finish in any order; only the newest text's answer is shown.
    if (generation != searchGeneration_) {
        return;
    }
    shownGeneration_ = generation;
    results_ = std::move(results);
    rebuildRows();
    Q_EMIT resultsShown();
}

// Replaces all rows, so pointers from resultRows() don't survive a call.
void WatchlistAddItemSheet::rebuildRows() {
    // Stops at one item to spare the stretch: three rows plus the stretch make four, and three are
    // taken from the front. takeAt() hands over the layout item but not its widget, so both are
    // disposed of separately. deleteLater() allows for a row that is still handling its own click.
    while (list_->count() > 1) {
        QLayoutItem* child = list_->takeAt(0);
        if (QWidget* widget = child->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete child;
    }
    const auto& watched = model_.watchlist().watchlistItems();
    int index = 0;
    for (const auto& entry : results_) {
        const bool isWatched = std::any_of(watched.begin(), watched.end(),
                                           [&entry](const WatchlistItem& item) { return item.itemID == entry.itemId; });
        auto* row = new WatchlistCatalogResultRow(entry, model_.itemIcon(entry.itemId), isWatched, formatter_,
                                                  list_->parentWidget());
        // The id is copied because entry refers into results_, which the next search replaces.
        connect(row, &QAbstractButton::clicked, this, [this, id = entry.itemId] { pick(id); });
        // Inserting at a rising index keeps the catalog's order and leaves the stretch at the end.
        list_->insertWidget(index++, row);
    }
}

void WatchlistAddItemSheet::pick(std::int64_t itemID) {
    // The sheet stays open until the add and its forced refresh are done.
    startDetached(runWatchlistPick(model_, itemID, QPointer<WatchlistAddItemSheet>(this), [this] {
        accept();
        // Makes a search still under way stale: if number 5 is pending, the counter moves to 6 and
        // its answer is ignored, so it can't refill the cleared list.
        ++searchGeneration_;
        shownGeneration_ = searchGeneration_;
        {
            // Clearing the field would otherwise emit textChanged and start a search for the empty
            // text. The inner scope lifts the block right afterwards.
            const QSignalBlocker quiet(field_);
            field_->clear();
        }
        results_.clear();
        // results_ is empty by now, so this only removes the old rows.
        rebuildRows();
    }));
}

}  // namespace orvane
