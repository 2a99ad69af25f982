/*
 * Paints a themed plate behind a padded column that callers fill through the layout; the outline
 * is a switch that schedules a repaint.
 */
#include "screens/today/TodayCutCornerFill.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

TodayCutCornerFill::TodayCutCornerFill(ColorToken fill, double cornerCut, QWidget* parent)
    : QWidget(parent), fill_(fill), cornerCut_(cornerCut), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(10, 8, 10, 8);
    layout_->setSpacing(2);
}

void TodayCutCornerFill::setOutlined(bool outlined) {
    outlined_ = outlined;
    update();
}

void TodayCutCornerFill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    // Half of the 2-px outline falls outside the plate, and this 1-px inset keeps that half within
    // the widget.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath outline = cutCornerPath(plate, cornerCut_);
    painter.fillPath(outline, OrvaneTheme::color(fill_, dark));
    if (outlined_) {
        painter.strokePath(outline, QPen(OrvaneTheme::color(ColorToken::edgeShadow, dark), 2));
        // Inset by 1.6, this thin line covers about 1.3 to 1.9 px inside the edge, clear of the
        // wide stroke, which ends at 1 px.
        painter.strokePath(cutCornerPath(plate, cornerCut_, 1.6),
                           QPen(OrvaneTheme::color(ColorToken::borderInner, dark, 0.48), 0.6));
    }
}

}  // namespace orvane
