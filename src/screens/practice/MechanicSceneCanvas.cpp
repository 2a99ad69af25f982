/*
 * Paints the scene from scratch on each paint event, keeping no drawing state between them. The
 * current size and the playback's state go into a layout and a `MechanicSceneDrawing`, whose
 * shapes are then drawn back to front: tiles, projectiles, rings and tokens. All of that is
 * clipped to a rounded outline, which is stroked last as the border.
 */
#include "screens/practice/MechanicSceneCanvas.h"

#include <QPainter>
#include <QPainterPath>

#include "features/practice/MechanicSceneDrawing.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// An ink with a token takes its colour from the theme and so follows dark mode; a fixed ink keeps
// the same colour in both. The opacity applies either way.
QColor sceneInkColor(const MechanicSceneDrawing::Ink& ink, bool dark) {
    if (ink.token) {
        return OrvaneTheme::color(*ink.token, dark, ink.opacity);
    }
    QColor color(ink.fixed.red(), ink.fixed.green(), ink.fixed.blue());
    color.setAlphaF(static_cast<float>(ink.opacity));
    return color;
}

QPointF scenePoint(ScenePoint point) { return {point.x, point.y}; }

}  // namespace

MechanicSceneCanvas::MechanicSceneCanvas(const MechanicScenePlayback& playback, QWidget* parent)
    : QWidget(parent), playback_(playback) {
    setFixedHeight(canvasHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MechanicSceneCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const QRectF bounds = QRectF(rect());
    QPainterPath outline;
    // A stroke one unit wide is centred on its path, so the half-unit inset keeps it whole: the
    // left edge at 0.5 covers 0 to 1.
    outline.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    // The saved state has no clip, which lets `restore` lift it before the border is drawn.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(bounds, OrvaneTheme::color(ColorToken::bgInset, dark, 0.72));

    // The layout is worked out from the current size on each paint, so a resize needs no handling
    // of its own.
    const SceneCanvasLayout layout(playback_.scene().arena, bounds.width(), bounds.height());
    const MechanicSceneDrawing drawing = MechanicSceneDrawing::build(playback_, layout);

    painter.setPen(Qt::NoPen);
    for (const auto& tile : drawing.tiles) {
        painter.setBrush(
            OrvaneTheme::color(tile.blocked ? ColorToken::accentClay : ColorToken::bgPanelRaised, dark, 0.42));
        painter.drawRoundedRect(QRectF(tile.square.x, tile.square.y, tile.square.side, tile.square.side), 2, 2);
    }

    for (const auto& projectile : drawing.projectiles) {
        QPen line(sceneInkColor(projectile.line, dark), 3, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        line.setMiterLimit(10);
        // Qt counts dashes in pen widths: 6 drawn and 4 apart.
        line.setDashPattern({6.0 / 3.0, 4.0 / 3.0});
        line.setDashOffset(0);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(scenePoint(projectile.from), scenePoint(projectile.to));
        // The dashed pen is for the line only; left on, it would also outline the dot. The next
        // projectile sets its own.
        painter.setPen(Qt::NoPen);
        painter.setBrush(sceneInkColor(projectile.dot, dark));
        const double radius = MechanicSceneDrawing::projectileDotDiameter / 2;
        painter.drawEllipse(scenePoint(projectile.middle), radius, radius);
    }

    // Clears the brush left by the tiles or projectile dots, which would otherwise fill the rings.
    painter.setBrush(Qt::NoBrush);
    for (const auto& ring : drawing.rings) {
        painter.setPen(QPen(sceneInkColor(ring.ink, dark), ring.lineWidth));
        painter.drawEllipse(scenePoint(ring.center), ring.radius, ring.radius);
    }

    const QFont labelFont = OrvaneTheme::systemFont(10, QFont::DemiBold);
    const QFontMetricsF labelMetrics(labelFont);
    painter.setFont(labelFont);
    for (const auto& token : drawing.tokens) {
        const double radius = token.diameter / 2;
        // A form's own fill replaces the theme fill, at the same opacity of 0.9.
        if (token.formFill) {
            QColor form(token.formFill->red(), token.formFill->green(), token.formFill->blue());
            form.setAlphaF(0.9F);
            painter.setBrush(form);
        } else {
            painter.setBrush(OrvaneTheme::color(token.fill, dark, 0.9));
        }
        painter.setPen(QPen(QColor(0, 0, 0, 128), 2));
        painter.drawEllipse(scenePoint(token.center), radius, radius);
        const QString label = toQString(token.label);
        // Two spare units leave slack around the measured text. A label 20 wide gets a box of 22,
        // starting 11 left of its centre.
        const double width = labelMetrics.horizontalAdvance(label) + 2;
        painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter.drawText(QRectF(token.labelCenter.x - width / 2, token.labelCenter.y - labelMetrics.height() / 2, width,
                                labelMetrics.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, label);
    }
    // Drops the clip, which would cut off the outer half of the border's stroke.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
    painter.drawPath(outline);
}

}  // namespace orvane
