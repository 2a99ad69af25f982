#include "screens/codex/CodexCardGridView.h"

#include <algorithm>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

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
    // Each cell ends in the spacing after its card; the viewport runs that far
    // past the right edge, so the last column's cards reach the edge as the
    // page's header does instead of leaving the spacing empty there.
    setViewportMargins(0, 0, -CodexCardDelegate::spacing, 0);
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

int CodexCardGridView::rowWidth() const {
    const QScrollBar* bar = verticalScrollBar();
    int reserved = 0;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
        style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar) == 0) {
        reserved = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
        if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this) != 0) {
            QStyleOption option;
            option.initFrom(this);
            reserved += 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        }
    }
    return maximumViewportSize().width() - reserved;
}

void CodexCardGridView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitGrid();
}

void CodexCardGridView::fitGrid() {
    // Each cell carries its card and the 12 px after it; the cells must fit
    // the row's width whole, or the view wraps a column early. The view keeps
    // a row's cells within its last pixel (width - 1), so a width that is an
    // exact multiple of the cells would wrap the last one too.
    const int width = rowWidth();
    const int columns = columnsForWidth(width);
    const int cell = (width - 1) / columns;
    const QSize grid(std::max(cell, 1), CodexCardDelegate::cardHeight + CodexCardDelegate::spacing);
    if (gridSize() != grid) {
        setGridSize(grid);
    }
}

}  // namespace orvane
