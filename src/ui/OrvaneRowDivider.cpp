/*
 * Fills a strip one unit high with a theme colour, looking up the scheme at each paint.
 */
#include "ui/OrvaneRowDivider.h"

#include <QPainter>

#include "ui/OrvaneTheme.h"

namespace orvane {

OrvaneRowDivider::OrvaneRowDivider(ColorToken tint, QWidget* parent) : QWidget(parent), tint_(tint) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Clicks pass through to the widget beneath, so the strip leaves no dead line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OrvaneRowDivider::setOpacity(double opacity) {
    opacity_ = opacity;
    update();
}

void OrvaneRowDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), OrvaneTheme::color(tint_, OrvaneTheme::isDark(this), opacity_));
}

}  // namespace orvane
