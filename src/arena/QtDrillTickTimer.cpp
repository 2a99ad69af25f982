/*
 * Runs one piece of work once a clock deadline has passed, using a Qt timer that counts in
 * milliseconds. wakeAt() stores the deadline and the work, replacing a pending pair, arm() turns
 * the time left into a timer interval, and fire() checks the clock again before it runs the work.
 */
#include "arena/QtDrillTickTimer.h"

#include <chrono>
#include <utility>

namespace orvane {

QtDrillTickTimer::QtDrillTickTimer(const MonotonicClock& clock) : clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void QtDrillTickTimer::wakeAt(MonotonicInstant deadline, std::function<void()> work) {
    deadline_ = deadline;
    work_ = std::move(work);
    arm();
}

void QtDrillTickTimer::cancel() {
    timer_.stop();
    deadline_.reset();
    work_ = nullptr;
}

void QtDrillTickTimer::arm() {
    const auto remaining = *deadline_ - clock_.now();
    // Rounded up, so the timer never fires before the deadline.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    // 2.3 ms left becomes 3; a deadline already past gives a negative count, raised to 0 so the
    // timer fires as soon as the event loop runs.
    timer_.start(static_cast<int>(std::max<decltype(milliseconds)>(milliseconds, 0)));
}

void QtDrillTickTimer::fire() {
    if (!deadline_) {
        return;
    }
    // The timer and the given clock may disagree, so an early wake-up waits out the rest.
    if (clock_.now() < *deadline_) {
        arm();
        return;
    }
    deadline_.reset();
    // Taken out first: the work usually arms the next wake-up.
    std::function<void()> work = std::move(work_);
    work_ = nullptr;
    if (work) {
        work();
    }
}

}  // namespace orvane
