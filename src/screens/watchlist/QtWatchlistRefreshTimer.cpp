/*
 * Arms a single-shot QTimer, so each further wait needs another start(). Very coarse timing keeps
 * only whole-second accuracy, enough for waits given in seconds.
 */
#include "screens/watchlist/QtWatchlistRefreshTimer.h"

#include <chrono>

namespace orvane {

QtWatchlistRefreshTimer::QtWatchlistRefreshTimer(std::function<void()> fired) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [fired = std::move(fired)] { fired(); });
}

void QtWatchlistRefreshTimer::start(std::chrono::seconds interval) {
    timer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(interval));
}

}  // namespace orvane
