#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace orvane {

// Soft drop shadows blurred once per shape and kept in QPixmapCache, so
// repainting a page never blurs again.
class ShadowCache {
public:
    // The shadow of a cut-corner plate. With `plateIsOpaque` the caller fills
    // the plate opaquely over it next, so the part the plate hides is not drawn.
    static void paint(QPainter& painter, const QRectF& plate, double cornerCut, const QColor& color, double radius,
                      double offsetY, bool plateIsOpaque = false);
    // The shadow of a rectangle with rounded corners, such as a side panel.
    static void paintRoundedRect(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color,
                                 double radius, double offsetY);
    // The shadow of any image's opaque parts, blurred once per size; `key`
    // names the image.
    static void paintImageShadow(QPainter& painter, const QString& key, const QImage& image, const QRectF& target,
                                 const QColor& color, double radius, double offsetY);
};

}  // namespace orvane
