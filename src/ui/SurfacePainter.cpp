/*
 * Paints panel and parchment plates in layers, from the bottom up: shadow, fill, then outline
 * strokes. The shadow must come before the fill, since its middle may be left out when the fill
 * will hide it. Both surfaces share the shadow constants, and the painter's state is saved and
 * restored around each.
 */
#include "ui/SurfacePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/ShadowCache.h"

namespace orvane {
namespace {

constexpr double shadowOpacity = 0.24;
constexpr double shadowRadius = 3;
constexpr double shadowOffsetY = 2;

}  // namespace

// Tied to the shadow constants: the blur needs 3 at the sides, 3 + 2 = 5 below and 3 - 2 = 1
// above, which leaves 1 spare at the top.
QMargins SurfacePainter::surfaceMargins() { return {3, 2, 3, 5}; }

void SurfacePainter::paintPanel(QPainter& painter, const QRectF& plateRect, const PanelSurfaceState& state,
                                double cornerCut, bool enabled, bool dark, double hoverProgress) {
    // Both ends of the blend come from the same state, so hoverProgress, not state.hovering,
    // decides the lift, fill and border.
    PanelSurfaceState resting = state;
    resting.hovering = false;
    PanelSurfaceState hovered = state;
    hovered.hovering = true;
    const auto blended = [&](ColorToken from, ColorToken to) {
        return OrvaneTheme::mix(OrvaneTheme::color(from, dark), OrvaneTheme::color(to, dark), hoverProgress);
    };

    const QRectF plate = plateRect.translated(0, panelLift(hovered) * hoverProgress);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = blended(panelFill(resting), panelFill(hovered));
    // The blended fill is tested, not either end: below alpha 255 the shadow's middle would show
    // through, so it has to be drawn.
    ShadowCache::paint(painter, plate, cornerCut, OrvaneTheme::color(ColorToken::shadow, dark, shadowOpacity),
                       shadowRadius, shadowOffsetY, fill.alpha() == 255);
    painter.fillPath(cutCornerPath(plate, cornerCut), fill);
    strokeCutCorner(painter, plate, cornerCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 2);
    const PanelBorder restingBorder = panelBorder(resting);
    const PanelBorder hoveredBorder = panelBorder(hovered);
    // The width blends in step with the color: from 1 to 2, a progress of 0.5 gives 1.5.
    strokeCutCorner(painter, plate, cornerCut, 0, blended(restingBorder.color, hoveredBorder.color),
                    restingBorder.width + (hoveredBorder.width - restingBorder.width) * hoverProgress);
    strokeCutCorner(painter, plate, cornerCut, 1.5,
                    OrvaneTheme::color(ColorToken::borderInner, dark, panelKeylineOpacity(state)), 0.6);
    // Laid last, so the overlay dims the strokes inside the plate as well as the fill.
    if (!enabled) {
        painter.fillPath(cutCornerPath(plate, cornerCut),
                         OrvaneTheme::color(ColorToken::disabledOverlay, dark, disabledOverlayOpacity));
    }
    painter.restore();
}

void SurfacePainter::paintParchment(QPainter& painter, const QRectF& plate, double cornerCut, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor top = OrvaneTheme::color(ColorToken::bgParchment, dark);
    const QColor bottom = OrvaneTheme::color(ColorToken::bgParchmentMuted, dark);
    // The gradient's alpha runs between its two ends, so both must be opaque before the shadow's
    // middle can be skipped.
    ShadowCache::paint(painter, plate, cornerCut, OrvaneTheme::color(ColorToken::shadow, dark, shadowOpacity),
                       shadowRadius, shadowOffsetY, top.alpha() == 255 && bottom.alpha() == 255);
    const QPainterPath shape = cutCornerPath(plate, cornerCut);
    QLinearGradient gradient(plate.topLeft(), plate.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(shape, gradient);

    // Two faint corner facets, scaled with the card.
    painter.setClipPath(shape);
    // On a plate of 200 by 100 the light facet reaches 44 along the top and 25 down the left; the
    // dark one starts at 152 along the bottom and 72 down the right. Both include the plate's
    // square corner, which the clip trims to the cut shape.
    const double w = plate.width();
    const double h = plate.height();
    const QPointF o = plate.topLeft();
    const QPolygonF light{
        {o + QPointF(0, 0), o + QPointF(0.22 * w, 0), o + QPointF(0.13 * w, 0.16 * h), o + QPointF(0, 0.25 * h)}};
    const QPolygonF darkFacet{
        {o + QPointF(w, h), o + QPointF(0.76 * w, h), o + QPointF(0.88 * w, 0.83 * h), o + QPointF(w, 0.72 * h)}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.035f));
    painter.drawPolygon(light);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.04f));
    painter.drawPolygon(darkFacet);
    // The strokes below follow the outline, and the clip would take off whatever falls outside it.
    painter.setClipping(false);

    // The widest stroke goes first, so the narrower one on the same outline leaves its edges
    // showing.
    strokeCutCorner(painter, plate, cornerCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 3);
    strokeCutCorner(painter, plate, cornerCut, 0, OrvaneTheme::color(ColorToken::parchmentEdge, dark), 1);
    strokeCutCorner(painter, plate, cornerCut, 1.5, OrvaneTheme::color(ColorToken::parchmentHighlight, dark), 0.7);
    strokeCutCorner(painter, plate, cornerCut, 2.5, OrvaneTheme::color(ColorToken::parchmentKeyline, dark), 0.5);
    painter.restore();
}

}  // namespace orvane
