#pragma once

#include <QStyledItemDelegate>

namespace orvane {

// Paints the planner's boss headers and task rows, and turns clicks on a
// row's check box or wiki symbol into requests.
class CAPlannerTaskDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int headerHeight = 40;
    static constexpr int taskHeight = 74;

    explicit CAPlannerTaskDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a task row's check box and wiki symbol sit inside the row's rectangle.
    static QRect toggleRect(const QRect& row);
    static QRect wikiRect(const QRect& row);

Q_SIGNALS:
    void toggleRequested(const QString& taskID);
    void wikiRequested(const QString& title, const QString& url);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintHeader(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, bool dark) const;
    void paintTask(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, bool dark) const;
};

}  // namespace orvane
