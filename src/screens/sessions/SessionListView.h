#pragma once

#include <QListView>

namespace orvane {

// The Sessions page's list. A row that changes in place keeps its height (a
// day header or a session row stays what it was), so it is repainted where
// it sits; the plain list view lays every row out again and repaints the
// whole list after any change, which a post into the open session made
// several times a second.
class SessionListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

}  // namespace orvane
