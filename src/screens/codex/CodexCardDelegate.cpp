/*
 * Paints one card of the Library grid: plate, icon square, symbol, name and a second line. Artwork
 * comes from the decoded cache, then the model's own bytes, then the picture source, and a
 * placeholder square stands in when none gives an image. Decoded images, placeholder squares and
 * text layouts are kept between paints, so repainting a card repeats little of that work.
 */
#include "screens/codex/CodexCardDelegate.h"

#include <QListView>
#include <QPainter>

#include <bit>
#include <cmath>
#include <memory>

#include "screens/codex/CodexCardListModel.h"
#include "screens/codex/LibraryPictureSource.h"
#include "ui/CutCornerPath.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

// Each image is inserted at the default cost of 1, so the limit is 512 images, not bytes; the
// least recently used go first.
CodexCardDelegate::CodexCardDelegate(QObject* parent) : QStyledItemDelegate(parent) { artwork_.setMaxCost(512); }

QSize CodexCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // A card fills its whole grid cell, spacing included.
    if (const auto* view = qobject_cast<const QListView*>(option.widget);
        view != nullptr && view->gridSize().isValid()) {
        return view->gridSize();
    }
    return {minimumCardWidth + spacing, cardHeight + spacing};
}

void CodexCardDelegate::paintPlaceholderSquare(QPainter& painter, const QRectF& icon, const QString& glyph,
                                               bool dark) const {
    const auto draw = [&](QPainter& target, const QRectF& square) {
        target.fillPath(cutCornerPath(square, 4), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
        MissingContentIcon::paint(target, square, glyph, dark);
        strokeCutCorner(target, square, 4, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    };
    // Laid from a picture made at the same place within a pixel, so it is
    // the square drawn in place; most of a grid's cards have no artwork yet.
    const QPointF whole(std::floor(icon.x()) - 1, std::floor(icon.y()) - 1);
    // A kept picture matches only when it lands on whole device pixels; otherwise the square is
    // drawn directly.
    if (!PanelPictureCache::landsOnWholePixels(painter, whole)) {
        draw(painter, icon);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The picture starts one pixel before the rounded-down corner, which leaves room for the
    // border's outer edge. An icon at x 20.5 gives a start of 19 and an offset of 1.5.
    const QPointF within = icon.topLeft() - whole;
    // The numbers go in by their bits: formatting them as decimals cost
    // more than laying the picture.
    const auto bits = [](double value) { return QString::number(std::bit_cast<quint64>(value), 36); };
    // The key has to hold what changes the pixels: glyph, theme, pixel ratio, offset and size.
    // Width alone covers the size because the icon is square. Anything new that affects the
    // drawing belongs here too, or an old picture is reused.
    const QString key = glyph + QLatin1Char('|') + QLatin1Char(dark ? 'd' : 'l') + bits(ratio) + QLatin1Char('|') +
                        bits(within.x()) + QLatin1Char('|') + bits(within.y()) + QLatin1Char('|') + bits(icon.width());
    QPixmap* square = placeholderSquares_.object(key);
    if (square == nullptr) {
        // With an offset of 1.5 and a side of 56, the edge falls at 57.5, which rounds up to 58
        // and gets one spare pixel: 59. At ratio 2 the pixmap is 118 pixels wide.
        const QSizeF logical(std::ceil(within.x() + icon.width()) + 1, std::ceil(within.y() + icon.height()) + 1);
        auto made = std::make_unique<QPixmap>((logical * ratio).toSize());
        made->setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined; clearing it also lets the plate show through at the
        // cut corners.
        made->fill(Qt::transparent);
        {
            // The inner scope ends this painter before the pixmap is handed over and drawn.
            QPainter picture(made.get());
            picture.setRenderHints(painter.renderHints());
            draw(picture, QRectF(within, icon.size()));
        }
        // The cache owns the pixmap from the insert on. The plain pointer is used only for the
        // draw below, before another insert could evict it.
        square = made.get();
        placeholderSquares_.insert(key, made.release());
    }
    painter.drawPixmap(whole, *square);
}

void CodexCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool dark = option.widget != nullptr ? OrvaneTheme::isDark(option.widget) : true;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The cell holds the card and the spacing to its right and below.
    const QRect cell = option.rect.adjusted(0, 0, -spacing, -spacing);
    const QRectF plate = QRectF(cell).marginsRemoved(SurfacePainter::surfaceMargins());
    PanelSurfaceState state;
    state.interactive = true;
    state.hovering = (option.state & QStyle::State_MouseOver) != 0;
    plates_.paintPanel(*painter, plate, state, 8, true, dark, state.hovering);

    // Centred on the plate: with the centre at y 40, the 56 high square starts at 12.
    const double iconSide = 56;
    const QRectF icon(plate.left() + 12, plate.center().y() - iconSide / 2, iconSide, iconSide);
    const QString key = index.data(CodexCardListModel::keyRole).toString();
    const QVariant bytes = index.data(CodexCardListModel::iconRole);
    QImage* image = artwork_.object(key);
    QByteArray data = bytes.isValid() ? bytes.toByteArray() : QByteArray();
    // The picture source is optional and is asked only when there is neither a decoded image nor
    // bytes from the model. It is asked again at each paint until an image is kept, so a picture
    // that arrives later shows at the next repaint.
    if (image == nullptr && data.isEmpty() && pictures_ != nullptr) {
        if (const auto picture = pictures_->picture(index.data(CodexCardListModel::pictureTitleRole).toString())) {
            data = *picture;
        }
    }
    // Bytes that do not decode are not cached, and the card falls through to the placeholder.
    if (image == nullptr && !data.isEmpty()) {
        auto decoded = std::make_unique<QImage>(QImage::fromData(data));
        if (!decoded->isNull()) {
            image = decoded.get();
            artwork_.insert(key, decoded.release());
        }
    }
    if (image == nullptr) {
        paintPlaceholderSquare(*painter, icon, index.data(CodexCardListModel::placeholderRole).toString(), dark);
    } else {
        painter->fillPath(cutCornerPath(icon, 4), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
        // Without smoothing, enlarged artwork keeps hard pixel edges.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF box = icon.adjusted(4, 4, -4, -4);
        // The box is 48 on a side. A 36 by 32 image grows by the smaller factor, 48/36, to 48 by
        // about 42.7 and is then centred, leaving about 2.7 above and below.
        const QSizeF fitted = QSizeF(image->size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter->drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), *image);
        strokeCutCorner(*painter, icon, 4, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    }

    // Texts and the symbol are drawn from kept layouts: a grid repainted
    // after every keystroke shapes only the cards it had not shown before.
    const double symbolSide = 20;
    const QRectF symbol(plate.right() - 12 - symbolSide, plate.center().y() - symbolSide / 2, symbolSide, symbolSide);
    painter->setFont(SymbolGlyphs::font(18));
    painter->setPen(OrvaneTheme::color(ColorToken::accentAmber, dark));
    laidOut_.draw(*painter, symbol, Qt::AlignCenter,
                  SymbolGlyphs::glyph(index.data(CodexCardListModel::symbolRole).toString().toStdString()));

    const double textLeft = icon.right() + 12;
    // The text gets what lies between icon and symbol, less a gap of 12 on each side. On a plate
    // from 0 to 260 the icon ends at 68 and the symbol starts at 228, so the text runs from 80 to
    // 216, 136 wide.
    const double textWidth = symbol.left() - 12 - textLeft;
    const QFont nameFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const QFont lineFont = OrvaneTheme::tabularFiguresFont(TextStyle::secondary);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF lineMetrics(lineFont);
    // Both lines are centred as one block with a gap of 4. Heights of 18 and 14 make 36, so the
    // name starts 18 above the centre.
    const double block = nameMetrics.height() + 4 + lineMetrics.height();
    const double top = plate.center().y() - block / 2;
    painter->setFont(nameFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    laidOut_.drawElided(*painter, QRectF(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                        index.data(Qt::DisplayRole).toString());
    painter->setFont(lineFont);
    painter->setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
    laidOut_.drawElided(*painter, QRectF(textLeft, top + nameMetrics.height() + 4, textWidth, lineMetrics.height()),
                        Qt::AlignLeft | Qt::AlignTop, index.data(CodexCardListModel::lineRole).toString());
    // Gives the view its painter back with the font, pen and render hints it had, so nothing
    // carries over to the next card.
    painter->restore();
}

}  // namespace orvane
