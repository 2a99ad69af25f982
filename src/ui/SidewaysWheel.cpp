/*
 * Turns a mostly vertical wheel turn over the area's viewport into movement of its horizontal bar,
 * and consumes the event only when the bar really moved.
 */
#include "ui/SidewaysWheel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace orvane {

SidewaysWheel::SidewaysWheel(QAbstractScrollArea& area) : QObject(&area), area_(area) {
    area.viewport()->installEventFilter(this);
}

void SidewaysWheel::install(QAbstractScrollArea& area) { new SidewaysWheel(area); }

bool SidewaysWheel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_.viewport() || event->type() != QEvent::Wheel) {
        return QObject::eventFilter(watched, event);
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint turned = wheel->angleDelta();
    // A tie or a mostly sideways turn passes on untouched, for the area to handle itself.
    if (turned.y() == 0 || std::abs(turned.y()) <= std::abs(turned.x())) {
        return false;
    }
    QScrollBar* bar = area_.horizontalScrollBar();
    // With 3 lines and a single step of 20, a notch of 120 gives 60 pixels; multiplying first
    // keeps part notches, so 60 gives 30.
    const int pixels = !wheel->pixelDelta().isNull()
                           ? wheel->pixelDelta().y()
                           : turned.y() * QApplication::wheelScrollLines() * bar->singleStep() / 120;
    const int before = bar->value();
    bar->setValue(before - pixels);
    // setValue clamps to the bar's range, so an unchanged value means nothing moved.
    if (bar->value() == before) {
        return false;
    }
    // Accepted, or the application hands the turn on to the page as well.
    event->accept();
    return true;
}

}  // namespace orvane
