/*
 * Keeps a timer in step with three flags: the setters store a flag and sync() then starts or stops
 * the wait. When the timer fires, the conditions are checked before the refresh and again after
 * it.
 */
#include "features/watchlist/WatchlistAutoRefresh.h"

#include <utility>

namespace orvane {

WatchlistAutoRefresh::WatchlistAutoRefresh(WatchlistRefreshTimer& timer, std::function<void()> refresh)
    : timer_(timer), refresh_(std::move(refresh)) {}

void WatchlistAutoRefresh::setPageShown(bool shown) {
    pageShown_ = shown;
    sync();
}

void WatchlistAutoRefresh::setEnabled(bool enabled) {
    // Returns early on an unchanged value, because sync() would start the wait over and postpone
    // the refresh.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    sync();
}

void WatchlistAutoRefresh::setApplicationActive(bool active) {
    if (applicationActive_ == active) {
        return;
    }
    applicationActive_ = active;
    sync();
}

void WatchlistAutoRefresh::timerFired() {
    if (!conditionsHold()) {
        timer_.stop();
        return;
    }
    if (refresh_) {
        refresh_();
    }
    // The refresh may have hidden the page; check again before waiting.
    sync();
}

void WatchlistAutoRefresh::sync() {
    if (conditionsHold()) {
        timer_.start(interval);
    } else {
        timer_.stop();
    }
}

}  // namespace orvane
