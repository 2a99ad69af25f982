/*
 * Puts a QTimer behind the refresh timer interface. The timer is already inactive when its
 * callback runs, so the callback may start the next wait itself.
 */
#pragma once

#include <QTimer>

#include <functional>

#include "features/watchlist/WatchlistRefreshTimer.h"

namespace orvane {

// The auto-refresh wait as one single-shot QTimer.
class QtWatchlistRefreshTimer final : public WatchlistRefreshTimer {
public:
    explicit QtWatchlistRefreshTimer(std::function<void()> fired);

    void start(std::chrono::seconds interval) override;
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace orvane
