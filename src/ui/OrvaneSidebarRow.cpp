/*
 * Paints one sidebar destination by hand, without child widgets. The constructor fixes the texts,
 * the icon choice and the height; afterwards the selected state can change, and each change asks
 * for a repaint. A paint goes from back to front: selection plate, icon, badge, title, then the
 * plate's edge strokes. hitsPlate works on the same plate rectangle as the painting, so the
 * owner's hit test matches what is drawn. The grey artwork copy is cached between paints.
 */
#include "ui/OrvaneSidebarRow.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/ArtworkCatalogue.h"
#include "ui/CutCornerPath.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/ShadowCache.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double rowCut = 8;
constexpr int rowHeight = 38;
constexpr double padding = 10;
// Equal to the side of the artwork square in paintIcon; the title starts after this column
// whichever kind of icon is drawn.
constexpr double iconWidth = 34;
constexpr double spacing = 10;
// The outer three-point edge reaches 1.5 points past the plate.
constexpr double edgeRoom = 1.5;

// The image in grey, keeping its transparency.
QImage greyCopy(const QImage& image) {
    // The conversion yields a separate image with 32 bits per pixel and colour not multiplied by
    // alpha. That is what the QRgb access below relies on, and writing to it leaves the caller's
    // image as it was.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // qGray weighs the channels by perceived brightness, so pure red (255, 0, 0) becomes
            // level 87, not 85. Alpha is carried over unchanged.
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

}  // namespace

OrvaneSidebarRow::OrvaneSidebarRow(const QString& title, const std::optional<QString>& assetName,
                                   const QString& fallbackSystemImage, bool isSelected,
                                   const std::optional<QString>& badge, const QString& accessibilityIdentifier,
                                   QWidget* parent)
    : QWidget(parent),
      title_(title),
      assetName_(assetName),
      fallbackSystemImage_(fallbackSystemImage),
      selected_(isSelected),
      badge_(badge) {
    // Rounding 1.5 up to 2 gives 38 + 2 * 2 = 42 pixels. Painting and hit testing then take 1.5
    // off each side, which leaves a plate 39 pixels high.
    setFixedHeight(rowHeight + 2 * static_cast<int>(std::ceil(edgeRoom)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The badge is painted, not a label of its own, so it has to be joined to the spoken name, as
    // in "title, badge".
    setAccessibleName(badge ? title + QStringLiteral(", ") + *badge : title);
    setObjectName(accessibilityIdentifier);
}

void OrvaneSidebarRow::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

// The width is a preference that the expanding policy may exceed; the height is the one fixed in
// the constructor.
QSize OrvaneSidebarRow::sizeHint() const { return {220, height()}; }

// Gives the same answer for an unselected row, although no plate is painted then. The half pixel
// tests the centre of the pixel.
bool OrvaneSidebarRow::hitsPlate(const QPoint& point) const {
    const QRectF plate = QRectF(rect()).adjusted(edgeRoom, edgeRoom, -edgeRoom, -edgeRoom);
    return cutCornerPath(plate, rowCut).contains(QPointF(point) + QPointF(0.5, 0.5));
}

// Chooses between three icons: the symbol if no asset was named, the missing-content icon if the
// named artwork cannot be rendered, and otherwise the artwork with its shadow.
void OrvaneSidebarRow::paintIcon(QPainter& painter, const QRectF& frame, bool dark) const {
    if (!assetName_) {
        SymbolGlyphs::paint(painter, frame, fallbackSystemImage_.toStdString(),
                            OrvaneTheme::color(selected_ ? ColorToken::accentAmber : ColorToken::textSecondary, dark),
                            24);
        return;
    }
    // Centres a 34-pixel square in the frame. With a 39-pixel plate that leaves 2.5 pixels above
    // and below.
    const QRectF square(frame.center() - QPointF(17, 17), QSizeF(34, 34));
    // The device pixel ratio is passed along so the picture can be rendered for the screen's real
    // pixels and not scaled up.
    const QImage artwork = ArtworkCatalogue::render(*assetName_, square.size(), painter.device()->devicePixelRatioF());
    if (artwork.isNull()) {
        MissingContentIcon::paint(painter, square, fallbackSystemImage_, dark);
        return;
    }
    // The shadow has to be drawn before the artwork to lie beneath it. It is stronger on the
    // selected row, 0.28 against 0.16.
    ShadowCache::paintImageShadow(painter, QStringLiteral("artwork:") + *assetName_, artwork, square,
                                  OrvaneTheme::color(ColorToken::shadow, dark, selected_ ? 0.28 : 0.16), 1.5, 1);
    // The saved state is restored at the end, as the caller goes on to draw the badge and title
    // with this painter and they must not inherit the opacity.
    painter.save();
    painter.setOpacity(selected_ ? 1.0 : 0.92);
    painter.drawImage(square, artwork);
    if (!selected_) {
        // A grey copy at 4 % takes the saturation down to 0.96.
        painter.setOpacity(0.92 * 0.04);
        // The key identifies the image's contents, so a render at another size or pixel ratio
        // makes a new grey copy, while repeated paints of the same image reuse the old one. The
        // cache members are mutable because painting is const.
        if (greyArtworkSource_ != artwork.cacheKey()) {
            greyArtwork_ = greyCopy(artwork);
            greyArtworkSource_ = artwork.cacheKey();
        }
        painter.drawImage(square, greyArtwork_);
    }
    painter.restore();
}

void OrvaneSidebarRow::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(rect()).adjusted(edgeRoom, edgeRoom, -edgeRoom, -edgeRoom);
    if (selected_) {
        const double w = plate.width();
        const double h = plate.height();
        const QPointF o = plate.topLeft();
        const QPainterPath shape = cutCornerPath(plate, rowCut);
        painter.fillPath(shape, OrvaneTheme::color(ColorToken::bgSelection, dark));
        // The sloped upper plane gives the plate its faceted look.
        QPainterPath upper;
        // The lower edge slopes: on a plate 200 by 39 the corners are (8, 0), (192, 0), (182,
        // 9.36) and (18, 12.09). Intersecting with the plate's shape keeps the fill inside the cut
        // corners.
        upper.addPolygon(QPolygonF{
            {o + QPointF(8, 0), o + QPointF(w - 8, 0), o + QPointF(w - 18, 0.24 * h), o + QPointF(18, 0.31 * h)}});
        upper.closeSubpath();
        painter.fillPath(upper.intersected(shape), OrvaneTheme::color(ColorToken::selectionUpperPlane, dark, 0.48));
    }
    const QRectF content = plate.adjusted(padding, 0, -padding, 0);
    paintIcon(painter, QRectF(content.left(), content.top(), iconWidth, content.height()), dark);

    // The free right edge. A badge 20 pixels wide moves it 28 to the left, so the title is elided
    // before it can run into the badge.
    double right = content.right();
    if (badge_) {
        const QFont badgeFont = OrvaneTheme::digitsFont(TextStyle::caption);
        const double width = QFontMetricsF(badgeFont).horizontalAdvance(*badge_);
        painter.setFont(badgeFont);
        painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter.drawText(QRectF(right - width, content.top(), width, content.height()), Qt::AlignVCenter, *badge_);
        right -= width + 8;
    }
    const QFont titleFont = OrvaneTheme::serifFont(15);
    // The title begins 44 pixels into the content, after the icon column and its gap, and ends at
    // the edge the badge left free.
    const QRectF titleRect(content.left() + iconWidth + spacing, content.top(),
                           right - content.left() - iconWidth - spacing, content.height());
    painter.setFont(titleFont);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(titleFont).elidedText(title_, Qt::ElideRight, titleRect.width()));

    if (selected_) {
        // The order matters: the wide dark stroke goes down first, the thin bronze line covers its
        // middle, and the faint inner line sits 1.5 pixels further in. Drawn last, they stay on
        // top of the plate's fill.
        strokeCutCorner(painter, plate, rowCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 3);
        strokeCutCorner(painter, plate, rowCut, 0, OrvaneTheme::color(ColorToken::borderBronze, dark, 0.92), 1);
        strokeCutCorner(painter, plate, rowCut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.58), 0.6);
    }
}

}  // namespace orvane
