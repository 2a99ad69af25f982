#include "platform/desktop/QtWakeTimer.h"

namespace orvane {

QtWakeTimer::QtWakeTimer() {
    timer_.setSingleShot(true);
    // A coarse timer may run late by a few percent; the wake rereads the clock.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (auto wake = wake_) {
            wake();
        }
    });
}

void QtWakeTimer::arm(std::chrono::milliseconds delay, std::function<void()> wake) {
    wake_ = std::move(wake);
    timer_.start(delay);
}

void QtWakeTimer::cancel() {
    timer_.stop();
    wake_ = nullptr;
}

}  // namespace orvane
