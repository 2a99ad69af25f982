#pragma once

#include <QMargins>
#include <QRectF>

#include "kit/PanelSurfaceAppearance.h"

class QPainter;

namespace orvane {

// Draws the two surface families onto a plate rectangle. Widgets reserve
// surfaceMargins() around the plate for the shadow, the outer stroke and the lift.
class SurfacePainter {
public:
    static QMargins surfaceMargins();

    // hoverProgress runs 0..1 while the hover transition animates.
    static void paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state, double cornerCut,
                           bool enabled, bool dark, double hoverProgress);
    static void paintParchment(QPainter& painter, const QRectF& plate, double cornerCut, bool dark);
};

}  // namespace orvane
