#pragma once

#include <chrono>

namespace orvane {

// The one single-shot timer of the watchlist auto-refresh.
class WatchlistRefreshTimer {
public:
    virtual ~WatchlistRefreshTimer() = default;
    // (Re)starts the wait from zero.
    virtual void start(std::chrono::seconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

}  // namespace orvane
