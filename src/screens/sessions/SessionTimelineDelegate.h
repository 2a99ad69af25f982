#pragma once

#include <QStyledItemDelegate>

#include "ui/LaidOutTextCache.h"
#include "ui/RowFollowingCache.h"
#include "ui/RowPictureCache.h"

class QListView;

namespace orvane {

// Paints one timeline row as the session detail shows it: the divider above
// every row but the first, the event's faceted icon, the title over the
// detail (both wrapped, plain text), a Share pill for a moment worth sharing
// and the time on the right. A press on the pill asks for its share card.
class SessionTimelineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SessionTimelineDelegate(QListView* view);

    // The row's height at the view's width; measured once per row and width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where the Share pill of a row drawn in `rowRect` sits; empty without one.
    QRect shareRect(const QRect& rowRect, const QModelIndex& index) const;
    int rowHeight(const QModelIndex& index, int width) const;
    // The pictures of the rows as last painted.
    const RowPictureCache& pictures() const { return pictures_; }

Q_SIGNALS:
    void shareRequested(int row);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct Columns {
        int textLeft;
        int textWidth;
        int shareLeft;
        int timeLeft;
    };
    Columns columns(const QRect& rowRect, const QModelIndex& index) const;
    static int topInset(const QModelIndex& index);

    // A row's texts as painted, read and measured once until its row changes.
    struct RowTexts {
        QString title;
        QString detail;
        QString time;
        bool hasShare = false;
        int icon = 0;
        int width = -1;  // the row width `columns` and `titleHeight` were measured at
        Columns columns{};
        int titleHeight = 0;
    };
    const RowTexts& textsOf(const QModelIndex& index, const QRect& rowRect) const;
    // The row below its divider, in `rect`.
    void paintRow(QPainter& painter, const QRect& rect, const RowTexts& texts, bool focused, bool dark) const;

    QListView* view_;
    mutable LaidOutTextCache laidOut_;
    mutable RowPictureCache pictures_;
    mutable RowFollowingCache<RowTexts> rowTexts_;
};

}  // namespace orvane
