#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include "kit/ButtonAppearance.h"

class QPainter;

namespace orvane {

// An OrvaneButton's plate and label drawn straight onto a painter, for rows
// an item delegate paints: same colours, cut corners, font and padding.
struct PaintedButton {
    static QSize size(const QString& text, bool compact);
    static void paint(QPainter& painter, const QRectF& bounds, OrvaneButtonRole role, const QString& text,
                      bool dark, bool hovered);
};

}  // namespace orvane
