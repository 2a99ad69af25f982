/*
 * Paints a sprite centred on a point, scaled up without smoothing.
 */
#include "arena/ArenaSprite.h"

namespace orvane {

QSizeF ArenaSprite::size(int environmentScale) const {
    const double s = scale(environmentScale);
    return {image.width() * s, image.height() * s};
}

void ArenaSprite::paint(QPainter& painter, QPointF centre, int environmentScale) const {
    const QSizeF framed = size(environmentScale);
    // A zero or negative scale, like a null image, ends here.
    if (image.isNull() || framed.width() <= 0.0 || framed.height() <= 0.0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A 16 × 16 image at scale 2 centred on (100, 50) fills 32 × 32 from (84, 34).
    painter.drawImage(
        QRectF(centre.x() - framed.width() / 2.0, centre.y() - framed.height() / 2.0, framed.width(), framed.height()),
        image);
    painter.restore();
}

}  // namespace orvane
