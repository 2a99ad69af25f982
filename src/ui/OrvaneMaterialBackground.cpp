/*
 * Fills a rectangle with a theme colour and lays a repeated fibre picture over it at reduced
 * opacity. The widget's own painting and the sheet backdrop both go through the static paint, so
 * they share one drawing path and one tile. The tile is rendered from the artwork when
 * QPixmapCache has none for the device pixel ratio, which can happen again after an eviction.
 */
#include "ui/OrvaneMaterialBackground.h"

#include <QPainter>
#include <QPixmapCache>

#include "kit/ArtworkMetrics.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The texture repeats one tile of the suede's fibres at twice their drawn
// size, so every frame and sheet shares a single small picture and a
// resize never renders the artwork again.
constexpr double kSuedeTilePart = 320;
constexpr double kSuedeTileSide = 640;

// The ratio is the whole key: colour and opacity are applied at paint time, so light and dark
// schemes use the same tile.
QPixmap suedeTile(qreal ratio) {
    const QString key = QStringLiteral("orvane-suede-tile@%1").arg(ratio);
    QPixmap tile;
    if (QPixmapCache::find(key, &tile)) {
        return tile;
    }
    const QImage image =
        ArtworkCatalogue::renderPart(QStringLiteral("ReferenceSuede"), QRectF(0, 0, kSuedeTilePart, kSuedeTilePart),
                                     QSizeF(kSuedeTileSide, kSuedeTileSide), ratio);
    // A failed render is not cached, so the next paint tries again; until one succeeds the caller
    // shows the flat colour alone.
    if (image.isNull()) {
        return {};
    }
    tile = QPixmap::fromImage(image);
    QPixmapCache::insert(key, tile);
    return tile;
}

}  // namespace

OrvaneMaterialBackground::OrvaneMaterialBackground(ColorToken base, double textureOpacity, QWidget* parent)
    : QWidget(parent), base_(base), textureOpacity_(textureOpacity) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OrvaneMaterialBackground::paint(QPainter& painter, const QRect& frame, ColorToken base, double textureOpacity,
                                     bool dark) {
    painter.fillRect(frame, OrvaneTheme::color(base, dark));
    const double opacity = materialTextureOpacity(textureOpacity);
    if (opacity <= 0 || frame.isEmpty()) {
        return;
    }
    const QPixmap tile = suedeTile(painter.device()->devicePixelRatioF());
    if (tile.isNull()) {
        return;
    }
    // Restoring drops the clip and the opacity, so paintSheet can draw its edge at full strength
    // with the same painter.
    painter.save();
    painter.setClipRect(frame);
    painter.setOpacity(opacity);
    painter.drawTiledPixmap(frame, tile);
    painter.restore();
}

// Opens its own painter on the sheet, so call it from the sheet's paintEvent while no other
// painter is active there.
void OrvaneMaterialBackground::paintSheet(QWidget& sheet) {
    const bool dark = OrvaneTheme::isDark(&sheet);
    QPainter painter(&sheet);
    paint(painter, sheet.rect(), ColorToken::bgVoid, 0.18, dark);
    painter.setPen(OrvaneTheme::color(ColorToken::borderDim, dark));
    // Half a pixel inwards keeps the one-pixel stroke inside the sheet: at a width of 100 the
    // sides run at 0.5 and 99.5 and cover 0 to 1 and 99 to 100.
    painter.drawRect(QRectF(sheet.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void OrvaneMaterialBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), base_, textureOpacity_, OrvaneTheme::isDark(this));
}

}  // namespace orvane
