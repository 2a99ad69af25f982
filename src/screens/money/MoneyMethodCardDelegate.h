#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

#include "screens/money/MoneyMethodListModel.h"
#include "ui/LaidOutTextCache.h"
#include "ui/PanelPictureCache.h"

namespace orvane {

// Paints a method card as the page always showed it: name and band,
// intensity, category, requirements, the player's own rate and the Wiki
// button; a method the profile is not known to meet is dimmed. Each cell
// carries its card and the gaps after it, so a row of cells fills the width
// whole; the Wiki button's tool tip is plain text.
class MoneyMethodCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int gap = 12;

    explicit MoneyMethodCardDelegate(QObject* parent = nullptr);
    ~MoneyMethodCardDelegate() override;

    // The measures of the cards' texts, kept while the delegate lives.
    class Metrics;

    // Cards per row: the last column carries no gap to its right.
    void setColumns(int columns, int width);
    int columns() const { return columns_; }
    // The card's own width in a row of `columns` across `width`.
    static int cardWidth(int columns, int width);
    // The card's height (without the gap below) at `width`.
    static int cardHeight(const MoneyMethodCardTexts& texts, int width);
    // Where the Wiki button sits on a card.
    static QRect wikiRect(const MoneyMethodCardTexts& texts, const QRect& card);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // A card's boxes at one width, from its cell's top left.
    struct Measured;
    const Measured& measured(const QString& slug, const MoneyMethodCardTexts& texts, int width) const;
    void paintWiki(QPainter& painter, const QRectF& wiki, bool dark) const;
    struct WikiPicture {
        bool dark = true;
        qreal opacity = 1;
        qreal ratio = 1;
        QSizeF size;
        QPixmap pixmap;
    };

    int columns_ = 1;
    int width_ = 0;
    // By slug: a filter change shows the same cards again, laid out once.
    mutable QHash<QString, std::shared_ptr<const Measured>> measured_;
    std::unique_ptr<Metrics> metrics_;
    mutable PanelPictureCache plates_;
    mutable LaidOutTextCache laidOut_;
    mutable std::vector<WikiPicture> wikiPictures_;
};

}  // namespace orvane
