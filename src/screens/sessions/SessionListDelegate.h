#pragma once

#include <QStyledItemDelegate>

#include "ui/PanelPictureCache.h"

namespace orvane {

// Paints the Sessions list: day headers as secondary bold lines, sessions as
// selectable panels with their time range, "Live", stat chips and kind.
class SessionListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int headerHeight = 30;
    static constexpr int sessionHeight = 84;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Every session plate has one size: each look is drawn once.
    mutable PanelPictureCache plates_;
};

}  // namespace orvane
