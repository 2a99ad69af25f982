#pragma once

#include <QHash>
#include <QStyledItemDelegate>

namespace orvane {

// Paints a clue row as the panel the section always showed: kind symbol,
// the clue's text, "Tier · Kind", the solution and a chevron. Texts wrap,
// so rows differ in height; each row's height is measured once per width.
class ClueStepDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The gap between two rows.
    static constexpr int rowGap = 8;

    explicit ClueStepDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, int> heights_;
    mutable int measuredWidth_ = -1;
};

}  // namespace orvane
