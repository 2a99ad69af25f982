/*
 * Draws the plate as a fill with three outlines over it, and offers the layout a preferred width
 * between the holder's bounds at a fixed height.
 */
#include "app/SearchCapsule.h"

#include <QPainter>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

constexpr double capsuleCut = 6;

}  // namespace

SearchCapsule::SearchCapsule(int minimumWidth, int preferredWidth, int maximumWidth, QWidget* parent)
    : QWidget(parent), preferredWidth_(preferredWidth) {
    setFixedHeight(height);
    setMinimumWidth(minimumWidth);
    setMaximumWidth(maximumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SearchCapsule::sizeHint() const { return {preferredWidth_, height}; }

void SearchCapsule::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    // Leaves one point on each side for the outlines: a 200 by 36 widget gets a 198 by 34 plate.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(cutCornerPath(plate, capsuleCut), OrvaneTheme::color(ColorToken::bgSearch, dark));
    // The wider shadow goes first so that it shows on both sides of the thinner border; in reverse
    // order it would cover it.
    strokeCutCorner(painter, plate, capsuleCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 2);
    strokeCutCorner(painter, plate, capsuleCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    strokeCutCorner(painter, plate, capsuleCut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.48), 0.6);
}

}  // namespace orvane
