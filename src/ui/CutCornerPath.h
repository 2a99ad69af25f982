#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace orvane {

// The cut-corner outline as a Qt path; empty when nothing is left inside the inset.
QPainterPath cutCornerPath(const QRectF& rect, double cornerCut, double inset = 0);

// Strokes the outline centred on it with butt caps and miter joins.
void strokeCutCorner(QPainter& painter, const QRectF& rect, double cornerCut, double inset, const QColor& color,
                     double width);

}  // namespace orvane
