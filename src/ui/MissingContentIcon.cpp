/*
 * Draws a filled, outlined plate with a symbol in its middle. The widget only fixes its own size
 * and hands its stored symbol to the static paint, which also serves callers that have a painter
 * but no such widget.
 */
#include "ui/MissingContentIcon.h"

#include <QPainter>

#include "kit/ArtworkMetrics.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

MissingContentIcon::MissingContentIcon(const QString& accessibilityLabel, double size, const QString& systemImage,
                                       QWidget* parent)
    : QWidget(parent), systemImage_(systemImage) {
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
    setAccessibleName(accessibilityLabel);
}

void MissingContentIcon::paint(QPainter& painter, const QRectF& square, const QString& systemImage, bool dark) {
    // Corner cut and symbol both scale from the width alone, so the rectangle is expected to be
    // square. A side of 40 gives a symbol size of 16.8.
    const double size = square.width();
    const double cut = missingIconCornerCut(size);
    // Half a point in, so the one-point stroke stays inside the square.
    const QRectF plate = square.adjusted(0.5, 0.5, -0.5, -0.5);
    // The painter may belong to a caller in the middle of its own drawing, so its state is put
    // back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(cutCornerPath(plate, cut), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
    strokeCutCorner(painter, plate, cut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    SymbolGlyphs::paint(painter, square, systemImage.toStdString(), OrvaneTheme::color(ColorToken::textSecondary, dark),
                        size * 0.42);
    painter.restore();
}

void MissingContentIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), systemImage_, OrvaneTheme::isDark(this));
}

}  // namespace orvane
