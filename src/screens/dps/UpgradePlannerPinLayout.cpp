/*
 * Places layout items in wrapped lines by handing their size hints to
 * UpgradePlannerFlowLayout::arrange. Size hint, height for width and final placement all go
 * through the same helper with the same gap, so the height promised for a width matches the lines
 * that setGeometry then builds. The layout owns its items until takeAt hands one out.
 */
#include "screens/dps/UpgradePlannerPinLayout.h"

#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

#include "features/dps/UpgradePlannerFlowLayout.h"

namespace orvane {

namespace {

// Both lists follow the item order, so the origin at index i belongs to item i. An empty width
// means no wrapping limit.
UpgradePlannerFlowLayout::Arrangement pinArrangement(const QList<QLayoutItem*>& items, std::optional<int> width,
                                                     int spacing) {
    std::vector<int> widths;
    std::vector<int> heights;
    for (const auto* item : items) {
        const QSize hint = item->sizeHint();
        widths.push_back(hint.width());
        heights.push_back(hint.height());
    }
    return UpgradePlannerFlowLayout::arrange(widths, heights, width, spacing);
}

}  // namespace

UpgradePlannerPinLayout::UpgradePlannerPinLayout(int spacing, QWidget* parent) : QLayout(parent), gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

UpgradePlannerPinLayout::~UpgradePlannerPinLayout() {
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's layout
    // item does not delete the widget, which belongs to its parent.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void UpgradePlannerPinLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* UpgradePlannerPinLayout::itemAt(int index) const {
    // Qt walks a layout by raising the index until it gets null, so an index out of range must be
    // answered and not asserted.
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* UpgradePlannerPinLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize UpgradePlannerPinLayout::arrangedSize(std::optional<int> width) const {
    const auto arrangement = pinArrangement(items_, width, gap_);
    return {arrangement.width, arrangement.height};
}

// One line of every chip: what the row asks for when the width allows.
QSize UpgradePlannerPinLayout::sizeHint() const { return arrangedSize(std::nullopt); }

// Large enough for any single item: hints of 60x24 and 80x20 give 80x24. The height of several
// lines comes from heightForWidth instead.
QSize UpgradePlannerPinLayout::minimumSize() const {
    QSize widest;
    for (const auto* item : items_) {
        widest = widest.expandedTo(item->sizeHint());
    }
    return widest;
}

int UpgradePlannerPinLayout::heightForWidth(int width) const { return arrangedSize(width).height(); }

void UpgradePlannerPinLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const auto arrangement = pinArrangement(items_, rect.width(), gap_);
    for (int i = 0; i < items_.size(); ++i) {
        const auto& origin = arrangement.origins.at(static_cast<std::size_t>(i));
        items_.at(i)->setGeometry(QRect(rect.topLeft() + QPoint(origin.x, origin.y), items_.at(i)->sizeHint()));
    }
}

}  // namespace orvane
