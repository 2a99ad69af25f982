/*
 * Lays items out in a grid whose column count follows the width. Measuring and placing share one
 * pass, arrange: heightForWidth runs it without moving anything and setGeometry runs it to
 * position the items, so both follow the same wrapping rules. The layout owns its items until
 * takeAt hands them to the caller.
 */
#include "screens/hiscores/AdaptiveGridLayout.h"

#include <algorithm>

#include <QWidget>

namespace orvane {

AdaptiveGridLayout::AdaptiveGridLayout(int minimumColumnWidth, int spacing, QWidget* parent)
    : QLayout(parent), minimumColumnWidth_(std::max(1, minimumColumnWidth)), gap_(std::max(0, spacing)) {
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGridLayout::~AdaptiveGridLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

int AdaptiveGridLayout::columnCount(int width) const {
    // The last column has no gap after it, so one gap is added to the width before dividing. With
    // a minimum of 160 and a gap of 8, width 500 gives 508 / 168 = 3 columns, and arrange makes
    // each (500 - 16) / 3 = 161 wide.
    return std::max(1, (width + gap_) / (minimumColumnWidth_ + gap_));
}

void AdaptiveGridLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* AdaptiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* AdaptiveGridLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int AdaptiveGridLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize AdaptiveGridLayout::minimumSize() const {
    int height = 0;
    for (const QLayoutItem* item : items_) {
        height = std::max(height, item->minimumSize().height());
    }
    return {minimumColumnWidth_, height};
}

QSize AdaptiveGridLayout::sizeHint() const {
    // The preferred width stops at four columns: 4 * 160 + 3 * 8 = 664.
    const int columns = std::max<int>(1, std::min<int>(static_cast<int>(items_.size()), 4));
    const int width = columns * minimumColumnWidth_ + (columns - 1) * gap_;
    return {width, heightForWidth(width)};
}

void AdaptiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect& rect, bool apply) const {
    const int columns = columnCount(rect.width());
    const int columnWidth = std::max(1, (rect.width() - (columns - 1) * gap_) / columns);
    int y = rect.y();
    int rowHeight = 0;
    int column = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        // Wrapping waits for the next non-empty item, so a full last row adds no trailing gap.
        if (column == columns) {
            y += rowHeight + gap_;
            rowHeight = 0;
            column = 0;
        }
        const int height = item->sizeHint().height();
        if (apply) {
            item->setGeometry(QRect(rect.x() + column * (columnWidth + gap_), y, columnWidth, height));
        }
        rowHeight = std::max(rowHeight, height);
        ++column;
    }
    return y + rowHeight - rect.y();
}

}  // namespace orvane
