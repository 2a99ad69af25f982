/*
 * Repaints changed rows where they sit when the model promises that their kinds, and so their
 * heights, are unchanged, and leaves other changes to QListView.
 */
#include "screens/sessions/SessionListView.h"

#include <QAccessible>

#include "screens/sessions/SessionListModel.h"

namespace orvane {

void SessionListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    // The role is that promise. A signal without roles may mean new heights and needs the full
    // layout.
    if (!roles.contains(SessionListModel::rowContentRole) || !topLeft.isValid() || !bottomRight.isValid()) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        viewport()->update(visualRect(model()->index(row, 0, rootIndex())));
    }
#if QT_CONFIG(accessibility)
    // The base class is bypassed on this path, so screen readers have to be told of the change
    // here.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this, QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(topLeft.row());
        changed.setFirstColumn(0);
        changed.setLastRow(bottomRight.row());
        changed.setLastColumn(0);
        QAccessible::updateAccessibility(&changed);
    }
#endif
}

}  // namespace orvane
