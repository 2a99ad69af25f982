/*
 * Keeps a list view exactly as tall as its rows, so that an enclosing scroll area does the
 * scrolling. fit() adds up the delegate's row heights for the present width; it runs at
 * construction, when the width changes, and from outside after the rows change. Keyboard moves go
 * through entryFrom(), which passes over headings, and a row that becomes current while the view
 * has focus is brought into sight on the page.
 */
#include "screens/settings/AssumedUnlocksListView.h"

#include <QKeyEvent>
#include <QScrollArea>

#include "screens/settings/AssumedUnlockRowDelegate.h"
#include "screens/settings/AssumedUnlocksListModel.h"

namespace orvane {

AssumedUnlocksListView::AssumedUnlocksListView(AssumedUnlocksListModel& rows, QWidget* parent)
    : QListView(parent), rows_(rows), delegate_(new AssumedUnlockRowDelegate(this)) {
    setObjectName(QStringLiteral("unlocks-list"));
    setUniformItemSizes(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    // The page scrolls; the view shows every row and paints those in sight.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setModel(&rows_);
    setItemDelegate(delegate_);
    // Comes last because the layout it forces works on the model and delegate installed just
    // above.
    fit();
}

void AssumedUnlocksListView::fit() {
    // The width goes in first: notes wrap to it, so every height summed below depends on it.
    delegate_->setWidth(viewport()->width());
    int height = 0;
    for (int row = 0; row < rows_.rowCount(); ++row) {
        height += delegate_->height(rows_.index(row));
    }
    height += frameWidth() * 2;
    // Differing minimum and maximum mean the height was never fixed, so it is fixed even if the
    // number already matches.
    if (height != this->height() || minimumHeight() != maximumHeight()) {
        setFixedHeight(height);
    }
    // Laid out now rather than on the view's delayed timer, so the page
    // settles in one pass and paints once per keystroke.
    doItemsLayout();
}

void AssumedUnlocksListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // fit() changes the height and so causes another resize event; comparing widths alone keeps
    // that from looping.
    if (viewport()->width() != delegate_->width()) {
        fit();
    }
}

QModelIndex AssumedUnlocksListView::entryFrom(int row, int step) const {
    // With headings at rows 0 and 3 of five, entryFrom(3, 1) gives row 4, while entryFrom(0, -1)
    // runs off the top and gives an invalid index.
    for (; row >= 0 && row < rows_.rowCount(); row += step) {
        if (!rows_.isHeading(row)) {
            return rows_.index(row);
        }
    }
    return {};
}

QModelIndex AssumedUnlocksListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    QModelIndex next;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        next = row < 0 ? entryFrom(0, 1) : entryFrom(row - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        next = entryFrom(row + 1, 1);
        break;
    case MoveHome:
        next = entryFrom(0, 1);
        break;
    case MoveEnd:
        next = entryFrom(rows_.rowCount() - 1, -1);
        break;
    default:
        break;
    }
    // At either end, or for an action not handled above, the current row stays.
    return next.isValid() ? next : current;
}

void AssumedUnlocksListView::keyPressEvent(QKeyEvent* event) {
    // The view is as tall as its rows: paging is the page's to do.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // An ignored key event passes on to the parent widget.
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}

void AssumedUnlocksListView::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid() || rows_.isHeading(currentIndex().row())) {
        const QModelIndex first = entryFrom(0, 1);
        if (first.isValid()) {
            setCurrentIndex(first);
        }
    }
    QListView::focusInEvent(event);
}

void AssumedUnlocksListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (current.isValid() && hasFocus()) {
        revealInPage(current);
    }
}

void AssumedUnlocksListView::revealInPage(const QModelIndex& index) {
    QWidget* ancestor = parentWidget();
    while (ancestor != nullptr && qobject_cast<QScrollArea*>(ancestor) == nullptr) {
        ancestor = ancestor->parentWidget();
    }
    auto* page = qobject_cast<QScrollArea*>(ancestor);
    if (page == nullptr || page->widget() == nullptr) {
        return;
    }
    const QRect row = visualRect(index);
    const QPoint centre = viewport()->mapTo(page->widget(), row.center());
    // The margin is counted from the row's centre: a row 40 high gives 20 + 12 = 32 each way,
    // which covers the whole row and one gap.
    page->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + AssumedUnlockRowDelegate::gap);
}

}  // namespace orvane
