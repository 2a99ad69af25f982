/*
 * Runs one animation whose steps are copied into value_, which the widget reads when the requested
 * update repaints it.
 */
#include "ui/StateTransition.h"

#include <QWidget>

#include "ui/OrvaneTheme.h"

namespace orvane {

StateTransition::StateTransition(QWidget* widget, int durationMs) : QObject(widget), widget_(widget) {
    animation_.setDuration(durationMs);
    animation_.setEasingCurve(QEasingCurve::OutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        value_ = v.toDouble();
        widget_->update();
    });
}

void StateTransition::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    // A run still going would overwrite the value set below when motion is off.
    animation_.stop();
    const double target = on ? 1.0 : 0.0;
    if (!OrvaneTheme::motionAllowed()) {
        value_ = target;
        widget_->update();
        return;
    }
    // Starting from the current value avoids a jump: switched off at 0.6, it eases from 0.6 to 0.
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

}  // namespace orvane
