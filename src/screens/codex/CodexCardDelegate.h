#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "ui/LaidOutTextCache.h"
#include "ui/PanelPictureCache.h"

namespace orvane {

class LibraryPictureSource;

// Paints one item or boss card: the plate, the artwork (56), name and
// second line, and the trailing symbol. Decoded artwork is kept per key.
// A card without artwork of its own shows its wiki picture from the picture
// source, else its placeholder glyph.
class CodexCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cardHeight = 84;
    static constexpr int spacing = 12;
    static constexpr int minimumCardWidth = 320;

    explicit CodexCardDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setPictureSource(LibraryPictureSource* source) { pictures_ = source; }

private:
    // The icon square of a card without artwork: its ground, placeholder and border.
    void paintPlaceholderSquare(QPainter& painter, const QRectF& icon, const QString& glyph, bool dark) const;

    mutable QCache<QString, QImage> artwork_;
    // Those squares drawn once per glyph, theme, ratio and place within a pixel.
    mutable QCache<QString, QPixmap> placeholderSquares_{64};
    mutable PanelPictureCache plates_;
    mutable LaidOutTextCache laidOut_;
    LibraryPictureSource* pictures_ = nullptr;
};

}  // namespace orvane
