/*
 * Strokes each tile probe as a closed outline plus an optional cross, scaling unit coordinates to
 * the given size. The painter's state is saved first and restored last, so the pen, brush and
 * antialiasing set here do not leak to the caller.
 */
#include "arena/ArenaFovProbeOverlay.h"

#include <QPainterPath>
#include <QPen>

namespace orvane {

void ArenaFovProbeOverlay::paint(QPainter& painter, QSizeF size, const std::vector<ArenaTileProbe>& probes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Unit to overlay points: (0.5, 0.25) in an 800 by 600 area lands on (400, 150).
    const auto at = [&](glm::dvec2 unit) { return QPointF(unit.x * size.width(), unit.y * size.height()); };
    for (const ArenaTileProbe& probe : probes) {
        // Guards the front() call below, which is undefined on an empty vector.
        if (probe.corners.empty()) {
            continue;
        }
        const QColor colour = probe.roundTrips() ? QColor(0, 255, 255) : QColor(255, 105, 180);
        painter.setPen(QPen(colour, 1.5));
        QPainterPath outline(at(probe.corners.front()));
        for (std::size_t i = 1; i < probe.corners.size(); ++i) {
            outline.lineTo(at(probe.corners[i]));
        }
        outline.closeSubpath();
        painter.drawPath(outline);
        if (probe.anchor) {
            const QPointF centre = at(*probe.anchor);
            // The arms are 5 points each way whatever the overlay's size, in the colour of the
            // outline's pen.
            painter.drawLine(centre - QPointF(5.0, 0.0), centre + QPointF(5.0, 0.0));
            painter.drawLine(centre - QPointF(0.0, 5.0), centre + QPointF(0.0, 5.0));
        }
    }
    painter.restore();
}

}  // namespace orvane
