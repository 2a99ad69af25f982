/*
 * Lays the rows out left to right, then down, and rearranges them when a resize changes the column
 * count.
 */
#include "screens/watchlist/WatchlistRowGrid.h"

#include <QGridLayout>
#include <QResizeEvent>

#include "features/watchlist/WatchlistPageContent.h"
#include "screens/watchlist/WatchlistItemRow.h"

namespace orvane {

WatchlistRowGrid::WatchlistRowGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("watchlist-grid"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(12);
    columns_ = WatchlistPageContent::gridColumnCount(width());
}

// The new list must not contain a row already held here, since all the old ones are scheduled for
// deletion. setParent() hides a widget, so the rows are shown explicitly once they are in place.
void WatchlistRowGrid::setRows(std::vector<WatchlistItemRow*> rows) {
    for (auto* old : rows_) {
        grid_->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    rows_ = std::move(rows);
    for (auto* row : rows_) {
        row->setParent(this);
    }
    arrange(columns_);
    for (auto* row : rows_) {
        row->show();
    }
}

void WatchlistRowGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int columns = WatchlistPageContent::gridColumnCount(event->size().width());
    if (columns != columns_) {
        arrange(columns);
    }
}

void WatchlistRowGrid::arrange(int columns) {
    for (auto* row : rows_) {
        grid_->removeWidget(row);
    }
    for (int column = 0; column < 2; ++column) {
        // Without this reset, going from two columns to one would leave the empty second column
        // its share of the width.
        grid_->setColumnStretch(column, 0);
    }
    columns_ = columns;
    for (int index = 0; index < static_cast<int>(rows_.size()); ++index) {
        // With two columns, index 3 lands in row 1, column 1.
        grid_->addWidget(rows_[static_cast<std::size_t>(index)], index / columns, index % columns, Qt::AlignTop);
    }
    for (int column = 0; column < columns; ++column) {
        grid_->setColumnStretch(column, 1);
    }
}

}  // namespace orvane
