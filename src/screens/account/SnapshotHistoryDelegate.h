#pragma once

#include <QStyledItemDelegate>

namespace orvane {

// One history row: a bronze drive symbol, the fetch time, a flexible gap
// and the counts, with a dim rule below.
class SnapshotHistoryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 34;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace orvane
