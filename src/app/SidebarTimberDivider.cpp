/*
 * Draws an artwork image stretched over a given rectangle, asking for it at the paint device's
 * pixel ratio to suit scaled screens.
 */
#include "app/SidebarTimberDivider.h"

#include <QPaintDevice>
#include <QPainter>

#include "ui/ArtworkCatalogue.h"

namespace orvane {

void SidebarTimberDivider::paint(QPainter& painter, const QRectF& slot) {
    if (slot.isEmpty()) {
        return;
    }
    const QImage rail = ArtworkCatalogue::render(QString::fromLatin1(assetName), slot.size(),
                                                 painter.device()->devicePixelRatioF(), Qt::IgnoreAspectRatio);
    if (rail.isNull()) {
        return;
    }
    // The caller's render hints come back with the restore.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(slot, rail);
    painter.restore();
}

}  // namespace orvane
