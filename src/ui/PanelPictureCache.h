#pragma once

#include <QPixmap>
#include <QRectF>

#include <vector>

#include "kit/PanelSurfaceAppearance.h"
#include "ui/PlateLook.h"

class QPainter;

namespace orvane {

// The plates of one list's rows, drawn once per look and height: a list
// repaints many equal plates on every key press of its filter, and each
// plate drawn in place costs a shadow and three antialiased outlines. Only
// the pictures of the current plate width are kept, so a resized list holds
// none of its old sizes; cards as tall as their texts keep one picture per
// height. A see-through painter's plate is drawn see-through into its
// picture, which is then laid as it is. Where a picture would not land on
// whole pixels (a scaled painter, a fractional ratio) the plate is drawn in
// place.
class PanelPictureCache {
public:
    // Whether a picture drawn at `ratio` lands on whole device pixels when
    // laid with its top left at `at`: beside the device's own ratio the
    // painter only translates, by whole pixels, at a whole ratio, opaque and
    // painting over.
    static bool landsOnWholePixels(const QPainter& painter, const QPointF& at);
    // The same at any opacity, for a picture drawn see-through as the
    // painter is and laid opaque.
    static bool landsOnWholePixelsSeeThrough(const QPainter& painter, const QPointF& at);

    // Lays a picture drawn for whole pixels with its top left at `at`, in
    // bands of rows, each blended on the painting thread.
    static void layInBands(QPainter& painter, const QPointF& at, const QPixmap& pixmap);
    // Whether a widget's whole plate is small enough to keep as a picture:
    // making one for a tall list's plate costs more than drawing the part
    // a repaint exposes.
    static bool isWorthAPicture(QSize size, qreal ratio);

    // As SurfacePainter::paintPanel at rest (hovered false) or hovered.
    void paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state, double cornerCut,
                    bool enabled, bool dark, bool hovered);

private:
    struct Picture {
        QSizeF size;
        qreal opacity = 1;
        PlateLook look;
        QPixmap pixmap;
    };
    double width_ = -1;
    std::vector<Picture> pictures_;
};

}  // namespace orvane
