/*
 * A single-shot timer stands for the pending refresh: request arms it, and its timeout or a flush
 * ends in run, which restarts the clock the next wait is measured from.
 */
#include "ui/CoalescedRefresh.h"

#include <algorithm>

namespace orvane {

CoalescedRefresh::CoalescedRefresh(std::function<void()> refresh, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh)) {
    timer_.setSingleShot(true);
    // Named so that a trace of the window's thread tells a page rebuild from other timers.
    timer_.setObjectName(QStringLiteral("coalesced-refresh"));
    connect(&timer_, &QTimer::timeout, this, &CoalescedRefresh::run);
}

void CoalescedRefresh::request() {
    if (timer_.isActive()) {
        return;
    }
    const auto interval = static_cast<qint64>(streamingInterval.count());
    // Asked 30 ms after the last run, this waits 70; after 250 ms, or before any run, it waits 0.
    const qint64 wait = sinceRun_.isValid() ? std::max<qint64>(0, interval - sinceRun_.elapsed()) : 0;
    timer_.start(static_cast<int>(wait));
}

void CoalescedRefresh::flush() {
    if (timer_.isActive()) {
        run();
    }
}

void CoalescedRefresh::flushAll(QObject* root) {
    for (auto* pending : root->findChildren<CoalescedRefresh*>()) {
        pending->flush();
    }
}

void CoalescedRefresh::run() {
    // Disarmed before the callback, so a request made inside it arms a new run instead of being
    // dropped as already pending.
    timer_.stop();
    sinceRun_.start();
    refresh_();
}

}  // namespace orvane
