/*
 * Turns the points that LowPolyPanelShape computes into a closed Qt path for filling, stroking or
 * hit testing.
 */
#include "ui/CutCornerPath.h"

#include <QPainter>

#include "kit/LowPolyPanelShape.h"

namespace orvane {

QPainterPath cutCornerPath(const QRectF& rect, double cornerCut, double inset) {
    QPainterPath path;
    const auto outline = LowPolyPanelShape{cornerCut, inset}.outline({rect.x(), rect.y(), rect.width(), rect.height()});
    if (!outline) {
        return path;
    }
    path.moveTo((*outline)[0].x, (*outline)[0].y);
    for (std::size_t i = 1; i < outline->size(); ++i) {
        path.lineTo((*outline)[i].x, (*outline)[i].y);
    }
    // Adds the edge back to the first point and makes that corner a miter join like the others; an
    // open path would end there in two flat caps.
    path.closeSubpath();
    return path;
}

void strokeCutCorner(QPainter& painter, const QRectF& rect, double cornerCut, double inset, const QColor& color,
                     double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(cutCornerPath(rect, cornerCut, inset), pen);
}

}  // namespace orvane
