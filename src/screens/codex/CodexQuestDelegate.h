#pragma once

#include <QStyledItemDelegate>

#include "ui/PanelPictureCache.h"

namespace orvane {

// Paints a quest card (completion box, name, subtitle, the completion's
// source badge and the wiki symbol) and turns clicks into requests: the box
// toggles, the symbol opens the wiki, anywhere else selects the row.
class CodexQuestDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowGap = 8;

    explicit CodexQuestDelegate(QObject* parent = nullptr);

    static int rowHeight();
    // Where the box and the wiki symbol sit inside a row's rectangle.
    static QRect boxRect(const QRect& row);
    static QRect wikiRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

Q_SIGNALS:
    void toggleRequested(int row);
    void wikiRequested(int row);
    void selectRequested(int row);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    mutable PanelPictureCache plates_;
};

}  // namespace orvane
