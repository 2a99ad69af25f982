/*
 * Wraps widgets into lines with a single routine, arrange, that both measures and places.
 * heightForWidth runs it dry and setGeometry runs it for real, so for equal widths the promised
 * height and the actual placement agree. Empty items, such as hidden widgets, take neither space
 * nor spacing in any of the size calculations.
 */
#include "ui/WrappingRowLayout.h"

#include <QWidget>

#include <algorithm>

namespace orvane {

WrappingRowLayout::WrappingRowLayout(int horizontalSpacing, int verticalSpacing, QWidget* parent)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

WrappingRowLayout::~WrappingRowLayout() {
    // The layout owns its items, and takeAt hands each one over, so it is deleted here; a
    // QWidgetItem does not delete its widget.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void WrappingRowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* WrappingRowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* WrappingRowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) {
        return nullptr;
    }
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

void WrappingRowLayout::insertWidget(int index, QWidget* widget) {
    // Gives the widget the layout's parent widget, which going straight into items_ would
    // otherwise skip.
    addChildWidget(widget);
    items_.insert(std::clamp<qsizetype>(index, 0, items_.size()), new QWidgetItem(widget));
    invalidate();
}

// Only x and width steer the wrapping, so a rectangle of height 0 is enough for measuring.
int WrappingRowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize WrappingRowLayout::sizeHint() const {
    // One line, as wide as it takes.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += hint.width() + (shown > 0 ? horizontalSpacing_ : 0);
        height = std::max(height, hint.height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize WrappingRowLayout::minimumSize() const {
    QSize widest;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty()) {
            widest = widest.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
        }
    }
    const QMargins margins = contentsMargins();
    return widest + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void WrappingRowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int right = area.x() + std::max(area.width(), 1);
    // Items of one line, placed once the line's height is known.
    QList<QPair<QLayoutItem*, QPoint>> line;
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    const auto finishLine = [&] {
        if (apply) {
            for (const auto& [item, origin] : line) {
                const QSize size = item->sizeHint();
                // Centres the item: 20 high on a line of 30, it moves down 5.
                item->setGeometry(QRect(QPoint(origin.x(), origin.y() + (lineHeight - size.height()) / 2), size));
            }
        }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // With width 100, spacing 8 and items 40, 40 and 30 wide, x runs 0, 48, 96; 96 + 30 passes
        // 100, so the third wraps. A line's first item never wraps, however wide.
        if (!line.isEmpty() && x + size.width() > right) {
            finishLine();
            x = area.x();
            y += lineHeight + verticalSpacing_;
            lineHeight = 0;
        }
        line.append({item, QPoint(x, y)});
        x += size.width() + horizontalSpacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    finishLine();
    const QMargins margins = contentsMargins();
    // The top margin is already in y, so only the bottom one is added.
    return y + lineHeight - rect.y() + margins.bottom();
}

}  // namespace orvane
