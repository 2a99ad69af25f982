#include "screens/money/MoneyMethodGridView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "screens/money/MoneyMethodCardDelegate.h"
#include "screens/money/MoneyMethodListModel.h"

namespace orvane {

MoneyMethodGridView::MoneyMethodGridView(QWidget* parent)
    : QListView(parent), methods_(new MoneyMethodListModel(this)), delegate_(new MoneyMethodCardDelegate(this)) {
    setObjectName(QStringLiteral("money-grid"));
    setAccessibleName(QStringLiteral("Money-making methods"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(false);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::TabFocus);
    // The page scrolls; the list shows every row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    setModel(methods_);
    setItemDelegate(delegate_);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT methodChosen(index.row());
        }
    });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            Q_EMIT methodChosen(index.row());
        }
    });
    fit();
}

void MoneyMethodGridView::setMethods(std::vector<RankedMoneyMethod> methods) {
    if (methods == methods_->methods()) {
        return;
    }
    methods_->setMethods(std::move(methods));
    fittedWidth_ = -1;
    fit();
}

void MoneyMethodGridView::setColumns(int columns) {
    columns = std::clamp(columns, 1, 3);
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    fittedWidth_ = -1;
    fit();
}

int MoneyMethodGridView::columns() const { return columns_; }

void MoneyMethodGridView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fit();
}

QRect MoneyMethodGridView::wikiRect(int row) const {
    const QRect cell = visualRect(methods_->index(row));
    const QRect card(cell.topLeft(), QSize(MoneyMethodCardDelegate::cardWidth(columns_, viewport()->width()), cell.height()));
    return MoneyMethodCardDelegate::wikiRect(methods_->texts(row), card);
}

void MoneyMethodGridView::mouseReleaseEvent(QMouseEvent* event) {
    // The view reports a click before its delegate sees the release, so the
    // Wiki button is hit-tested here: it asks for the page, not the sheet.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() &&
        wikiRect(index.row()).contains(event->position().toPoint())) {
        const auto& method = methods_->method(index.row()).method;
        setState(NoState);
        event->accept();
        Q_EMIT wikiRequested(QString::fromStdString(method.name), QString::fromStdString(method.wikiURL));
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void MoneyMethodGridView::keyPressEvent(QKeyEvent* event) {
    // Return and Enter activate through the view; Space does here.
    if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
        Q_EMIT methodChosen(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

void MoneyMethodGridView::fit() {
    // Before any layout has placed it the list has a placeholder width, and
    // every card measured there would be measured again once it is shown.
    if (!testAttribute(Qt::WA_Resized) && !isVisible()) {
        return;
    }
    const int width = viewport()->width();
    if (width == fittedWidth_) {
        return;
    }
    fittedWidth_ = width;
    delegate_->setColumns(columns_, width);
    // Each row of cards is as tall as its tallest; a gap follows every row but the last.
    int height = 0;
    const int rows = methods_->rowCount();
    for (int start = 0; start < rows; start += columns_) {
        int tallest = 0;
        for (int row = start; row < std::min(rows, start + columns_); ++row) {
            tallest = std::max(tallest, delegate_->sizeHint(QStyleOptionViewItem(), methods_->index(row)).height());
        }
        height += tallest;
    }
    const int fixed = std::max(0, height - MoneyMethodCardDelegate::gap) + frameWidth() * 2;
    if (fixed != this->height() || minimumHeight() != maximumHeight()) {
        setFixedHeight(fixed);
    }
    // Laid out now rather than on the view's delayed timer: the page then
    // settles in one pass and repaints once per change, not once per step.
    doItemsLayout();
}

}  // namespace orvane
