#pragma once

#include <QPoint>
#include <QRect>
#include <QStyledItemDelegate>

#include <optional>

namespace orvane {

// Paints a data review row (title and source badge, proposed value, date,
// "Accept" and "Reject") and turns a click on either button into a request.
class DataReviewRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DataReviewRowDelegate(QObject* parent = nullptr);

    // A row's height; every row has the same.
    static int rowHeight();
    // Where the buttons sit inside a row's rectangle.
    static QRect acceptRect(const QRect& row);
    static QRect rejectRect(const QRect& row);

    // The pointer inside the view's viewport (none: outside), for the buttons' hover.
    void setPointer(std::optional<QPoint> pointer) { pointer_ = pointer; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void acceptRequested(int row);
    void rejectRequested(int row);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    std::optional<QPoint> pointer_;
};

}  // namespace orvane
