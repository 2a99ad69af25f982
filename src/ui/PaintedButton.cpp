/*
 * Measures and paints a button without a widget and keeps no state between calls. The bounds given
 * to paint() should be at least what size() returns for the same text, since paint() takes back
 * the pixel per side that size() adds.
 */
#include "ui/PaintedButton.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

QSize PaintedButton::size(const QString& text, bool compact) {
    const ButtonMetrics metrics = buttonMetrics(compact);
    const QFontMetricsF font(OrvaneTheme::font(TextStyle::bodyEmphasis));
    const double width = font.horizontalAdvance(text) + 2 * metrics.horizontalPadding;
    const double height = std::max(font.height() + 2 * metrics.verticalPadding, metrics.minimumHeight);
    // The widget keeps a pixel either side and one above and below for its lift.
    return {static_cast<int>(std::ceil(width)) + 2, static_cast<int>(std::ceil(height)) + 2};
}

void PaintedButton::paint(QPainter& painter, const QRectF& bounds, OrvaneButtonRole role, const QString& text,
                          bool dark, bool hovered) {
    const ButtonColors colors = buttonColors(role, hovered);
    // The restore at the end gives the caller back its own pen, font and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In bounds 34 high the plate spans 1 to 33 at rest and 0 to 32 when hovered, so the lift
    // stays inside.
    const QRectF plate = bounds.adjusted(1, 1, -1, -1).translated(0, hovered ? -1 : 0);
    painter.fillPath(cutCornerPath(plate, buttonCornerCut),
                     OrvaneTheme::color(colors.fill.token, dark, colors.fill.opacity));
    strokeCutCorner(painter, plate, buttonCornerCut, 0,
                    OrvaneTheme::color(colors.frame.token, dark, colors.frame.opacity), 1);
    painter.setPen(OrvaneTheme::color(colors.label, dark));
    painter.setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    painter.drawText(plate, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace orvane
