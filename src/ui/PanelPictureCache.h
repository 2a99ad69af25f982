#pragma once

#include <QPixmap>
#include <QRectF>

#include <vector>

#include "kit/PanelSurfaceAppearance.h"

class QPainter;

namespace orvane {

// The plates of one list's rows, drawn once per look: a list repaints many
// equal plates on every key press of its filter, and each plate drawn in
// place costs a shadow and three antialiased outlines. Only the pictures of
// the current plate size are kept, so a resized list holds none of its old
// sizes. Where a picture would not land on whole pixels (a scaled painter,
// a fractional ratio, a see-through painter) the plate is drawn in place.
class PanelPictureCache {
public:
    // Whether a picture drawn at `ratio` lands on whole device pixels when
    // laid with its top left at `at`: the painter only translates, by whole
    // pixels, at a whole ratio, opaque and painting over.
    static bool landsOnWholePixels(const QPainter& painter, const QPointF& at);
    // Whether a widget's whole plate is small enough to keep as a picture:
    // making one for a tall list's plate costs more than drawing the part
    // a repaint exposes.
    static bool isWorthAPicture(QSize size, qreal ratio);

    // As SurfacePainter::paintPanel at rest (hovered false) or hovered.
    void paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state, double cornerCut,
                    bool enabled, bool dark, bool hovered);

private:
    struct Picture {
        PanelSurfaceState state;
        double cornerCut = 0;
        bool enabled = true;
        bool dark = true;
        bool hovered = false;
        qreal ratio = 1;
        QPixmap pixmap;
    };
    QSizeF size_;
    std::vector<Picture> pictures_;
};

}  // namespace orvane
