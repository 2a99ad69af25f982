#include "screens/codex/CodexCardGridView.h"

#include <algorithm>

#include "screens/codex/CodexCardDelegate.h"
#include "screens/codex/CodexCardListModel.h"

namespace orvane {

CodexCardGridView::CodexCardGridView(QWidget* parent)
    : QListView(parent), cards_(new CodexCardListModel(this)), delegate_(new CodexCardDelegate(this)) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setSpacing(0);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setModel(cards_);
    setItemDelegate(delegate_);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT cardChosen(index.row());
        }
    });
    fitGrid();
}

int CodexCardGridView::columnsForWidth(int width) {
    return std::max(
        1, (width + CodexCardDelegate::spacing) / (CodexCardDelegate::minimumCardWidth + CodexCardDelegate::spacing));
}

void CodexCardGridView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitGrid();
}

void CodexCardGridView::fitGrid() {
    // Each cell carries its card and the 12 px after it; the cells must fit
    // the width whole, or the view wraps a column early. The view keeps a
    // row's cells within the viewport's last pixel (width - 1), so a width
    // that is an exact multiple of the cells would wrap the last one too.
    const int width = viewport()->width();
    const int columns = columnsForWidth(width);
    const int cell = (width - 1) / columns;
    const QSize grid(std::max(cell, 1), CodexCardDelegate::cardHeight + CodexCardDelegate::spacing);
    if (gridSize() != grid) {
        setGridSize(grid);
    }
}

}  // namespace orvane
