#pragma once

#include <QStyledItemDelegate>

#include "kit/BadgeStyle.h"
#include "ui/PanelPictureCache.h"
#include "ui/RowPictureCache.h"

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
    // What one quest row shows, read from its index before it is painted.
    struct Quest {
        bool dark = true;
        bool selected = false;
        bool hovering = false;
        bool done = false;
        BadgeStyle badge{};
        QString name;
        QString subtitle;
    };
    void paintQuest(QPainter& painter, const QRect& rect, const Quest& quest) const;

    mutable PanelPictureCache plates_;
    // The rows last painted, by everything they show.
    mutable RowPictureCache rows_;
};

}  // namespace orvane
