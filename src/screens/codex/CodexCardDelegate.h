#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace orvane {

// Paints one item or boss card: the plate, the artwork (56), name and
// second line, and the trailing symbol. Decoded artwork is kept per key.
class CodexCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cardHeight = 84;
    static constexpr int spacing = 12;
    static constexpr int minimumCardWidth = 320;

    explicit CodexCardDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QCache<QString, QImage> artwork_;
};

}  // namespace orvane
