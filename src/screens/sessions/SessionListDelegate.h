#pragma once

#include <QStyledItemDelegate>

#include <optional>

#include "ui/LaidOutTextCache.h"
#include "ui/PanelPictureCache.h"
#include "ui/RowFollowingCache.h"
#include "ui/RowPictureCache.h"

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

    // The pictures of the rows as last painted.
    const RowPictureCache& pictures() const { return pictures_; }

private:
    // A row's texts as painted, written and measured once until its row changes.
    struct RowTexts {
        QString day;
        QString range;
        int rangeWidth = -1;  // the width `range` was cut short for
        QString elidedRange;
        bool isLive = false;
        QString kills;
        QString lootValue;
        std::optional<QString> deaths;
        QString kind;
        int killsAdvance = 0;
        int lootAdvance = 0;
        int deathsAdvance = 0;
    };
    const RowTexts& textsOf(const QAbstractItemModel* model, int row) const;
    static QRect rangeRect(const QRect& rowRect, bool isLive);
    void paintDay(QPainter& painter, const QRect& rect, const RowTexts& texts, bool dark) const;
    void paintSession(QPainter& painter, const QRect& rect, const RowTexts& texts, bool selected, bool hovering,
                      bool dark) const;
    int paintChip(QPainter& painter, int x, const QRect& line, const char* symbol, const QString& text, int advance,
                  const QColor& color) const;

    // Every session plate has one size: each look is drawn once.
    mutable PanelPictureCache plates_;
    mutable LaidOutTextCache laidOut_;
    mutable RowPictureCache pictures_;
    mutable RowFollowingCache<RowTexts> rowTexts_;
};

}  // namespace orvane
