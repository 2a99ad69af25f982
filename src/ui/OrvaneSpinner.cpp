/*
 * Turns an arc over a faint full ring. A timer advances the angle and asks for a repaint; it runs
 * between the show and hide events, so a hidden spinner costs nothing and resumes at its last
 * angle.
 */
#include "ui/OrvaneSpinner.h"

#include <QPainter>

#include "ui/OrvaneTheme.h"

namespace orvane {

OrvaneSpinner::OrvaneSpinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Eight degrees per 16 ms tick makes a full turn in 45 ticks, about 0.72 seconds.
        angle_ = (angle_ + 8) % 360;
        update();
    });
}

void OrvaneSpinner::showEvent(QShowEvent* event) {
    timer_.start();
    QWidget::showEvent(event);
}

void OrvaneSpinner::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void OrvaneSpinner::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::accentAmber, dark, 0.22), 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::accentAmber, dark), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. Subtracting
    // from 90 starts at the top and moves clockwise, and the negative span draws 100 degrees
    // clockwise from there.
    painter.drawArc(ring, (90 - angle_) * 16, -100 * 16);
}

}  // namespace orvane
