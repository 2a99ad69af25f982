#pragma once

#include <chrono>
#include <functional>

#include "features/watchlist/WatchlistRefreshTimer.h"

namespace orvane {

// When the watchlist refreshes by itself: only while its page is shown, the
// switch is on and the application is active, first 900 s after the last of
// those became true and then every 900 s, never forced. Any condition
// turning false stops the wait; turning true again starts it from zero.
class WatchlistAutoRefresh {
public:
    static constexpr std::chrono::seconds interval{900};
    static constexpr const char* defaultsKey = "orvane.watchlist.autoRefresh";

    WatchlistAutoRefresh(WatchlistRefreshTimer& timer, std::function<void()> refresh);

    void setPageShown(bool shown);
    void setEnabled(bool enabled);
    void setApplicationActive(bool active);
    // The timer ran out: refreshes when every condition still holds, then
    // waits again.
    void timerFired();

    bool isWaiting() const { return timer_.isActive(); }

private:
    bool conditionsHold() const { return pageShown_ && enabled_ && applicationActive_; }
    // Starts a fresh wait when the conditions hold, else stops the timer.
    void sync();

    WatchlistRefreshTimer& timer_;
    std::function<void()> refresh_;
    bool pageShown_ = false;
    bool enabled_ = false;
    bool applicationActive_ = false;
};

}  // namespace orvane
